/*
 * Fills the win and defeat dialogs from the `BattleResultParam` they were opened with, and turns
 * their buttons into calls on `Game::battleMgr`. Each way out closes the dialog first and then
 * lets the manager collect, retry or end the battle. The two shortcuts out of a defeat go through
 * the OK path before they change the page.
 */
#include "battle/ui/battle_result_dialogs.h"

#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ui/battle_cells.h"
#include "islands/building/building_type.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/sound_define.h"
#include "shell/user.h"
#include "ui/home/home_bottom_page.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleSuccessDialog);
REGISTER_COMPONENT(BattleFailDialog);

namespace {

// Takes the side by value, so dropping the empty slots leaves the caller's slots in place.
void ShowEnemies(Node& row, BattleSide units) {
    std::erase(units, nullptr);
    Layout::Fill<BattleIconItem>(row, units,
                                 [](BattleIconItem& cell, const auto& unit) { cell.Init(*unit); });
}

}  // namespace

void BattleSuccessDialog::Refresh() {
    const auto param = Data<BattleResultParam>();
    if (!param.battleData) return;
    ShowEnemies(*battleIconItems, param.units);

    // A copy, because the erase below must not take a reward out of the shared battle data.
    RewardList rewards = param.battleData->rewards;
    const bool isBuilding = param.buildingType != BuildingType::None;
    emptyRewardGo->SetActive(!isBuilding && rewards.empty());
    buildingGo->SetActive(isBuilding);
    if (isBuilding) {
        const int kind = static_cast<int>(param.buildingType);
        buildIcon->SetSprite(ResMgr::GetBuildingIcon(kind));
        nameText->SetText(Localization::Get(fmt::format("building{}", kind)));
        // The building stands in the place of the first reward.
        if (!rewards.empty()) rewards.erase(rewards.begin());
    }
    // Both rows get the same list, so a doubled prize shows as a second copy beside the first.
    const bool isSvipDoubled = Game::battleMgr->IsIslandBattle() && Game::user->IsSVip();
    battleRewardItems->SetActive(!rewards.empty());
    vipGo->SetActive(isSvipDoubled && !rewards.empty());
    Layout::Fill<BattleRewardItem>(*battleRewardItems, rewards);
    Layout::Fill<BattleRewardItem>(*battleRewardVipItems, rewards);
    AudioMgr::PlaySound(SoundDefine::BattleWin);
}

void BattleSuccessDialog::OnCollectClicked() {
    // Asked before `CollectVictory`, so the answer is about the battle just won, whatever that
    // call changes.
    const bool isArena = Game::battleMgr->IsPvPBattle();
    Close();
    // First, so that the counters which the rewards fly to are back on the screen.
    Game::battleMgr->CollectVictory();
    if (!isArena) BattleRewardItem::FlyAll(*GetNode());
}

void BattleFailDialog::Refresh() {
    ShowEnemies(*battleIconItems, Data<BattleResultParam>().units);
    const BattleMgr& battle = *Game::battleMgr;
    for (ScaleButton* button : helpBtns->GetAllInChildren<ScaleButton>()) {
        // Arena and friend fights grey the help buttons out, but only an arena fight also hides
        // the retry button.
        button->SetInteractableWithGray(!battle.IsPvPBattle() && !battle.IsFriendPK());
    }
    retryBtnGo->SetActive(!battle.IsPvPBattle());
    AudioMgr::PlaySound(SoundDefine::BattleFail);
}

void BattleFailDialog::OnRetryClicked() {
    Close();
    Game::battleMgr->RetryBattle();
}

void BattleFailDialog::OnOkClicked() {
    Close();
    Game::battleMgr->EndBattle(false);
}

void BattleFailDialog::OnGotoLevelClicked() {
    LeaveFor(HomeFuncType::Card);
}

void BattleFailDialog::OnGotoGetMoreClicked() {
    // Whoever is off to the shop needs no advice about the defeat.
    Game::battleMgr->IsClickQuitBattle = true;
    LeaveFor(HomeFuncType::Shop);
}

void BattleFailDialog::LeaveFor(HomeFuncType function) {
    // The battle is ended before the pages change, so anything `EndBattle` should know, like the
    // shop's flag, must be set before this call.
    OnOkClicked();
    if (IsOpen("BattleListPage")) ClosePage("BattleListPage");
    GetPage<HomeBottomPage>()->OnChangeSelect(function);
}
