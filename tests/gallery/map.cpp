/*
 * Shows islands at different stages of growth from the map camera. An entry travels to an island,
 * puts its first buildings to work and lets it run for a while, then the larger ones centre the
 * camera and set its zoom.
 */
#include "cards/cards_mgr.h"
#include "drive/gallery.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/building/manager_candidates.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "map/camera/scene_camera_controller.h"

namespace {

/// Another island, with its first buildings at work.
void Visit(int islandId, int built) {
    Gallery::Arrive(islandId);
    for (const auto& building : Game::buildingMgr->Buildings()) {
        // Stopping here relies on the buildings being listed by rising index.
        if (building->Index() > built) break;
        building->TakeOver();
        const auto candidates = ListManagerCandidates(*building, true);
        // Odd buildings get a manager and even ones stay without: with two built, 1 is managed and
        // 2 is not.
        if (!candidates.empty() && building->Index() % 2 == 1) {
            Game::buildingMgr->PutToWork(*candidates.front().card, *building);
        }
    }
    Player::Wait(12);
}

Vec2 MiddleOfIsland() {
    // The average needs at least one building view, as the sum is divided by their number.
    const auto& views = Game::buildingViewMgr->BuildingViews();
    Vec2 sum;
    for (const BuildingView* view : views) sum += view->GetCameraLookAtPoint();
    return sum / float(views.size());
}

}  // namespace

GALLERY_SCENE(Island_Small) {
    Visit(1, 2);
}

GALLERY_SCENE(Island_Full) {
    Visit(30, 19);
    Game::cameraController->MoveToPosition(MiddleOfIsland(), 0);
    Game::cameraController->ScaleTo(SceneCameraController::maxOthographicSize, 0);
}

GALLERY_SCENE(Island_Frozen) {
    Visit(65, 12);
    Game::cameraController->MoveToPosition(MiddleOfIsland(), 0);
    Game::cameraController->ScaleTo(10, 0);
}
