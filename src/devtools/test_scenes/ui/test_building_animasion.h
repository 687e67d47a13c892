#pragma once

#include <memory>
#include <vector>

#include "ui/ui_page.h"

class BuildingAnimation;
class ICommand;
class Skeleton;

/// The building test scene: buttons drive the animation of the island's first building through its
/// states, and a waiter carries a dish out and walks off with the plate.
class TestBuildingAnimasion : public UIPage {
public:
    static constexpr const char* kServeClip = "shangcaiz";
    static constexpr const char* kWalkOffClip = "duanpanzizoub";

    HANDLER(OnPlayClicked);
    HANDLER(OnPauseClicked);
    HANDLER(OnResumeClicked);
    HANDLER(OnLockClicked);
    HANDLER(OnUnLockClicked);
    HANDLER(OnTestClicked);

    /// The first building's, or null before the island is built.
    static BuildingAnimation* buildingAnimation();

private:
    Bound<Skeleton> role{this, "role"};
    /// The chain on the waiter, kept while it plays.
    std::vector<std::shared_ptr<ICommand>> commands;
};
