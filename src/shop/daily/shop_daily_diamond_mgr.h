#pragma once

#include "shell/closed_feature.h"

/// The diamonds that can be had once or twice a day.
class ShopDailyDiamondMgr : public ClosedFeature {};
