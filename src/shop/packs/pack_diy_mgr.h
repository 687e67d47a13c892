#pragma once

#include "shell/closed_feature.h"

/// The gift whose contents the player picks.
class PackDiyMgr : public ClosedFeature {};
