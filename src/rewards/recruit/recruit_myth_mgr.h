#pragma once

#include "shell/closed_feature.h"

/// The myth recruitment pool.
class RecruitMythMgr : public ClosedFeature {};
