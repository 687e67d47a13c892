#pragma once

#include "shell/model_base.h"

/// The base of a manager whose feature has not opened yet. It holds the feature's place in the
/// game's fixed orders, does nothing there, and leaves its saved record as it finds it.
/// To build the feature, derive from `ModelBase` instead: the compiler then lists what is called.
class ClosedFeature : public ModelBase {
public:
    void Init(const auto&...) {}
    void Tick(float) {}
    void TickPerSecond() {}
    void StageChange() {}
    void AddOfflineSum(int64_t) {}
};
