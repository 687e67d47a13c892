#pragma once

#include "shell/closed_feature.h"

/// Plays a computed battle back, action by action.
class BattlePlayMgr : public ClosedFeature {};
