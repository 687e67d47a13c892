#pragma once

#include "shell/beats.h"
#include "shell/model_base.h"

/// The base of a manager whose feature has not opened yet. It holds the feature's place in the
/// game's list of managers, does nothing there, and leaves its saved record as it finds it.
/// A closed manager already states the beats its feature takes, so the list calls them. To build
/// the feature, derive from `ModelBase` instead and keep the statement: the compiler then names
/// each function that the list and its start expect.
class ClosedFeature : public ModelBase {
public:
    void Init(const auto&...) {}
    void Tick(float) {}
    void TickPerSecond() {}
    void StageChange() {}
    void AddOfflineSum(int64_t) {}
};
