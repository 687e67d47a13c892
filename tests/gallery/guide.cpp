#include "battle/ladder/battle_stage.h"
#include "battle/ui/battle_card_item.h"
#include "cards/cards_mgr.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "drive/tutorial.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/building/building_type.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "map/building_view.h"
#include "rewards/recruit/recruit_mgr.h"
#include "shell/func_type.h"
#include "shell/user.h"
#include "ui/guide/guide_dialog.h"
#include "ui/guide/guide_mgr.h"

namespace {

void Say(const GuideStepData& line) {
    GuideDialog::Instance().Show(line);
    Player::Wait(1);
    Player::Tap("guideTalk");
}

/// An arrow step as the first hour's script gives it: its key, its numbers, and what it must come
/// to point at.
struct Aim {
    std::string key;
    std::vector<int> datas;
    std::string target;
};

/// Each arrow in turn is sent out as the guide sends it on an early island, taken up by whichever
/// arrow on the screen holds its key and numbers, and read around all through its bob. The picture
/// shows the last.
void PointInTurn(const std::vector<Aim>& aims) {
    // The page may still be sliding in.
    Player::Wait(0.5);
    for (const auto& [key, datas, target] : aims) {
        GuideMgr::Instance().Emit(key, GuideStepData{.datas = datas, .eventMsg = key});
        Tutorial::ReadAround(target);
    }
}

/// The first hour's island 1 and 2 steps give the island and the tasks claimed first; the arrows
/// look only at the building's index, the third number.
std::vector<int> AtBuilding(int index) {
    return {1, 0, index};
}

void ShowPanel(int index) {
    BuildingView::ShowUpgradeDialog(Game::buildingMgr->GetBuildingByIndex(index));
}

/// A newcomer's island, with its first buildings standing and nobody managing them.
void Arrive(int islandId, int built) {
    Gallery::Arrive(islandId);
    for (const auto& building : Game::buildingMgr->Buildings()) {
        if (building->Index() <= built) building->TakeOver();
    }
    Player::Wait(1);
}

void FinishFirstTask() {
    const auto task = Game::islandMgr->taskManager->GetTask(0);
    task->DataVo()->progress = task->GetTarget();
    task->Emit(Task::Event::TaskDataChanged);
}

/// A building that nobody manages, as every building of the first hour is until the guide says.
constexpr int kVacant = 5;

}  // namespace

GALLERY_SCENE(GuideDialog) {
    Say({.descKey = "guide_trades", .isLeft = true});
}

GALLERY_SCENE(GuideDialog_Story) {
    Say({.descKey = "guide_story2", .roleId = RoleId::Role4, .isStory = true, .eventMsg = "fog"});
}

// The arrows of the first hour, page by page, where the tutorial puts them.

GALLERY_SCENE(GuideArrow_Home) {
    PointInTurn({{"GuideClickRumBattle", {}, "BattleGo"},
                 {"GuideClickCardCombination", {}, "CaptainRoomGo"},
                 {"GuideClickBuilding", AtBuilding(1), "building1"}});
}

// On the first islands the arrows at the next building's unlock button and at the task's Claim come
// from below, over the buildings already standing, which a tap on the arrow must not open.
GALLERY_SCENE(GuideArrow_TaskPage) {
    Arrive(1, 1);
    PointInTurn({{"GuideClickUnLockBuilding", AtBuilding(2), "building2/unlock"}});
    Game::buildingMgr->GetBuildingByIndex(2)->TakeOver();
    FinishFirstTask();
    PointInTurn({{"GuideClickTaskItem", {}, "task1"}});
}

GALLERY_SCENE(GuideArrow_TaskPage_Island2) {
    Arrive(2, 1);
    PointInTurn({{"GuideClickUnLockBuilding", {2, 0, 2}, "building2/unlock"}});
}

GALLERY_SCENE(GuideArrow_TaskInfoDialog) {
    Gallery::Open("TaskInfoDialog_Finished");
    PointInTurn({{"GuideClickBtn", {}, "objClaimReward"}});
}

GALLERY_SCENE(GuideArrow_BuildingUnLockDialog) {
    Gallery::Open("BuildingUnLockDialog");
    PointInTurn({{"GuideClickBtn", {}, "objCoin"}});
}

GALLERY_SCENE(GuideArrow_BuildingUpgradeDialog) {
    ShowPanel(kVacant);
    PointInTurn({{"GuideClickUpgradeBtn", AtBuilding(kVacant), "objUpgrade"},
                 {"GuideClickCardEmbed", AtBuilding(kVacant), "objNotManager"}});
}

GALLERY_SCENE(GuideArrow_BuildingEmbedDialog) {
    ShowPanel(kVacant);
    Player::Tap("objNotManager");
    PointInTurn({{"GuideClickBtn", {}, "candidates"}});
}

// Once a manager is appointed, the arrow leads out of the panel past her level's name and badge.
GALLERY_SCENE(GuideArrow_BuildingUpgradeDialog_Managed) {
    Gallery::Open("BuildingUpgradeDialog_NewManager");
    PointInTurn({{"GuideClickTaskItem", {}, "BuildingUpgradeDialog/closeBtn"}});
}

GALLERY_SCENE(GuideArrow_CardsListPage) {
    UIPage::ShowPage("CardsListPage");
    PointInTurn(
        {{"GuideClickCard", {55}, "card55"}, {"GuideClickTaskItem", {}, "CardsListPage/closeBtn"}});
}

GALLERY_SCENE(GuideArrow_CardDetailDialog) {
    UIPage::ShowPage("CardDetailDialog", Game::cardsMgr()->GetCardById(55));
    PointInTurn({{"GuideClickUpgradeBtn", {}, "upgradeGroupGo"},
                 {"GuideClickTaskItem", {}, "CardDetailDialog/closeBtn"}});
}

GALLERY_SCENE(GuideArrow_ShopPage) {
    UIPage::ShowPage("ShopPage");
    PointInTurn({{"GuideClickShop", {2, 5, int(RecruitType::Normal)}, "pool2"},
                 {"GuideClickTaskItem", {}, "ShopPage/closeBtn"}});
}

GALLERY_SCENE(GuideArrow_RecruitNormalDialog) {
    UIPage::ShowPage("RecruitNormalDialog",
                     Game::recruitMgr->GetRecruitByType(RecruitType::Normal));
    PointInTurn({{"GuideClickBtn", {}, "btnOpen1"}});
}

// Before the first win the ladder's next rung is to be opened; then it is to be fought.
GALLERY_SCENE(GuideArrow_BattleListPage) {
    Gallery::Open("BattleListPage_NotStarted");
    PointInTurn({{"GuideClickRumBattle", {}, "nextLevelBtn"}});
    Player::Tap("nextLevelBtn");
    PointInTurn({{"GuideClickBtn", {}, "fightBtn"}});
}

// The first visit after the arena opens announces it, and the arrow then points at the way in.
GALLERY_SCENE(GuideArrow_BattleListPage_Arena) {
    Game::user->RecordStatus(EnumName(FuncType::BattlePvP), 0);
    UIPage::ShowPage("BattleListPage");
    if (!Player::WaitUntil([] { return UIPage::IsOpen("NewFuncPromptDialog"); }, 5))
        throw Failure("the arena is not announced; {}", Sight::Summary());
    while (UIPage::IsOpen("NewFuncPromptDialog")) {
        Player::Tap("backdrop");
        Player::Wait(0.5);
    }
    Tutorial::ReadAround("pvpGroup");
}

GALLERY_SCENE(GuideArrow_BattleInfoDialog) {
    UIPage::ShowPage("BattleInfoDialog", Game::battleStage->GetBattleData());
    PointInTurn({{"GuideClickBtn", {}, "startBtn"}});
}

// A newcomer's crew is empty, and the arrow comes at the first captain to pick.
GALLERY_SCENE(GuideArrow_BattlePage) {
    std::ranges::fill(Game::user->GetTeam(1)->ids, 0);
    UIPage::ShowPage("BattleTeamPage");
    Player::Tap("team1");
    Player::Wait(0.5);
    const Node* tile = Sight::FindNode("cardTile");
    const BattleCardItem* first = tile ? tile->Get<BattleCardItem>() : nullptr;
    if (!first || !first->GetCard())
        throw Failure("there is no captain to pick; {}", Sight::Summary());
    PointInTurn({{"GuideClickBattleCardItem", {3, 5, first->GetCard()->GetId()}, "cardTile"}});
}

GALLERY_SCENE(GuideArrow_GoNextIslandDialog) {
    Gallery::Open("GoNextIslandDialog_Ready");
    PointInTurn({{"GuideClickBtn", {}, "objBtnNextIsland"}});
}
