#pragma once

#include "shell/closed_feature.h"

/// The gift that helps one chosen card to grow.
class PackGrowUpMgr : public ClosedFeature {};
