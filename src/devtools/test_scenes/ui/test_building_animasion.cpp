/*
 * Passes button presses on to the first building's animation, looked up afresh on each press, and
 * plays a two-part scene on the separate `role` figure. The building buttons do nothing but log
 * while there is no building; the figure's scene does not depend on the island.
 */
#include "devtools/test_scenes/ui/test_building_animasion.h"

#include "base/log.h"
#include "engine/animation/skeleton.h"
#include "map/animation/building_animation.h"
#include "map/animation/commands.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "shell/game.h"

REGISTER_COMPONENT(TestBuildingAnimasion);

BuildingAnimation* TestBuildingAnimasion::buildingAnimation() {
    const auto& views = Game::buildingViewMgr->BuildingViews();
    BuildingAnimation* animation = views.empty() ? nullptr : views.front()->GetAnimation();
    if (!animation) Log::Warn("The island has no building to animate yet");
    return animation;
}

void TestBuildingAnimasion::OnPlayClicked() {
    if (auto* animation = buildingAnimation()) {
        animation->SetSortingOrder(0);
        animation->NormalAnima();
    }
}

void TestBuildingAnimasion::OnPauseClicked() {
    if (auto* animation = buildingAnimation()) animation->Pause();
}

void TestBuildingAnimasion::OnResumeClicked() {
    if (auto* animation = buildingAnimation()) animation->Resume();
}

void TestBuildingAnimasion::OnLockClicked() {
    if (auto* animation = buildingAnimation()) animation->LockAnima();
}

void TestBuildingAnimasion::OnUnLockClicked() {
    auto* animation = buildingAnimation();
    if (!animation) return;
    // The callback may come after the building is gone, so it holds a handle and checks it instead
    // of keeping the raw pointer.
    animation->UnLockAnima([handle = Handle<BuildingAnimation>(animation)] {
        if (handle) handle->NormalAnima();
    });
}

void TestBuildingAnimasion::OnTestClicked() {
    Skeleton* figure = role.Get();
    if (!figure) return;
    commands.clear();
    // Runs when the serving clip ends. Walk and turn start together, and the walk loops, so
    // nothing follows it.
    const auto walkOff = [this, figure] {
        const auto walk = std::make_shared<SkeletonAnimaCommand>(figure, kWalkOffClip, true);
        const auto turn = std::make_shared<TurnCommand>(figure, -1);
        // This grows the vector from within the first command's callback; the elements are shared
        // pointers, so the commands themselves stay where they are.
        commands.insert(commands.end(), {walk, turn});
        walk->Execute();
        turn->Execute();
    };
    commands.push_back(std::make_shared<SkeletonAnimaCommand>(figure, kServeClip, false, walkOff));
    commands.back()->Execute();
}
