#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Where a time-limited activity stands.
enum class ActivityState { None, CommingSoon, Ongoing, Rewarded, Ended };

/// Whether to keep the saved record of a time-limited activity or offer whose row the tables
/// lack, as one that came with a download no longer in use. While its own end is ahead it is kept
/// whole, and the feature rests, so that nothing of it is lost when the row comes back; after
/// that end it would have ended anyway, and is let go so that the next one can start.
bool KeepsRecordWithoutRow(std::string_view feature, const std::string& id, int64_t endTime);
