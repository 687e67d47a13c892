/*
 * Measures the present state of buildings instead of adding up events. ReadParams settles on one
 * building or a level limit, depending on the kind, and the texts, icon and destination then
 * branch on whether a building is set. Bus events merely prompt Check, which asks the building
 * manager or the building itself for the current figure.
 */
#include "islands/task/kinds/building_task.h"

#include "config/localization.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"

using enum BuildingTask::BuildingTaskType;

void BuildingTask::ReadParams() {
    const TaskBranchData& step = BranchData();
    const auto ofType = [](int type) {
        return Game::buildingMgr->GetBuildingByType(static_cast<BuildingType>(type));
    };
    const auto atIndex = [&] { return Game::buildingMgr->GetBuildingByIndex(step.Param("index")); };

    if (Kind() == UpgradeMultiBuilding) {
        limit = step.Param("lv");
    } else if (Kind() == UnlockBuilding || Kind() == UpgradeSpecificBuilding) {
        // A building type given as "building" wins over a position given as "index".
        building = step.Has("building") ? ofType(step.Param("building")) : atIndex();
    } else if (Kind() == AutomateSpecificBuilding) {
        // Tried in this order: a position, then a type under "id", then the step's plain number
        // read as a type.
        building = step.Has("index") ? atIndex()
                   : step.Has("id")  ? ofType(step.Param("id"))
                                     : ofType(static_cast<int>(step.Number().ToDouble()));
    }
}

BigDouble BuildingTask::CalcTarget() const {
    switch (Kind()) {
        case UpgradeBuilding: return BranchData().Number();
        case UpgradeMultiBuilding: return BranchData().Param("amount");
        case UpgradeSpecificBuilding: return BranchData().Param("lv");
        // Unlocking and automating are yes-or-no goals. An unlock task's progress is the
        // building's level, so level 1 already reaches this target.
        default: return 1;
    }
}

void BuildingTask::OnEvent() {
    ListenOnBus(Kind() == UnlockBuilding ? TaskEvent::UnLockBuilding : TaskEvent::UpdgradeBuilding);
    // Automation can change with the managers and without any upgrade, so these tasks need two
    // more events.
    if (Kind() == AutomateSpecificBuilding) {
        ListenOnBus(TaskEvent::BuildingManagerChange);
        ListenOnBus(TaskEvent::ManagerStatutsChagne);
    }
}

void BuildingTask::Check() {
    BigDouble& progress = dataVo->progress;
    if (Kind() == UpgradeBuilding) {
        progress = Game::buildingMgr->GetAllBuildingLevel();
    } else if (Kind() == UpgradeMultiBuilding) {
        // Counts buildings, not levels: the target is "amount" and the limit passed to the filter
        // is "lv".
        progress = static_cast<int>(Game::buildingMgr->GetBuildingsFilterLevel(limit).size());
    } else if (!building) {
        // A one-building kind whose building was not found keeps the progress it had.
        return;
    } else if (Kind() == AutomateSpecificBuilding) {
        // Once done it stays done, so the manager is free to move on.
        if (building->IsAutoWork()) progress = 1;
    } else {
        progress = building->Level();
    }
}

std::string BuildingTask::GetLongDesc() const {
    // The argument order differs between the forms: name then target, or target then limit. The
    // localized texts depend on it.
    return building ? Localization::Format(LongDescKey(), building->GetName(), GetTarget())
                    : Localization::Format(LongDescKey(), GetTarget(), limit);
}

std::string BuildingTask::GetShortDesc() const {
    return building ? Localization::Format(ShortDescKey(), building->GetName())
                    : Localization::Format(ShortDescKey(), limit);
}

const Sprite* BuildingTask::GetIcon() const {
    return building ? ResMgr::GetTaskIcon(fmt::format("task_building{}", building->GetId()))
                    : Task::GetIcon();
}

void BuildingTask::GotoFinish() {
    if (!building) return;
    Game::islandMgr->CameraMoveToBuiding(building->Index(), 0.2f);
    Game::islandMgr->ShowLookAtEffectByIndex(building->Index());
}
