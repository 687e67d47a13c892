#pragma once

#include "shell/closed_feature.h"

/// The exchange activity: tasks earn tickets for a shop of its own.
class ActivityExchangeMgr : public ClosedFeature {};
