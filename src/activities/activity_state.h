#pragma once

/// Where a time-limited activity stands.
enum class ActivityState { None, CommingSoon, Ongoing, Rewarded, Ended };
