#include "map/building_view_mgr.h"

#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "shell/game.h"

void BuildingViewMgr::Tick(float dt) {
    for (const auto& building : Game::buildingMgr->Buildings()) building->Tick(dt);
}
