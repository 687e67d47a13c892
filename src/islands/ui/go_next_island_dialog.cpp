#include "islands/ui/go_next_island_dialog.h"

#include "config/island_tables.h"
#include "islands/island_mgr.h"
#include "islands/ui/reward_slot.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

REGISTER_COMPONENT(GoNextIslandDialog);

void GoNextIslandDialog::Refresh() {
    const int stage = Game::user->Stage();
    const IslandCfg* here = IslandCfgMgr::Instance().GetDataByID(stage);
    const IslandCfg* next = IslandCfgMgr::Instance().GetDataByID(stage + 1);
    // The island's number is a plain count, which an "x" before it would make a multiplier like the
    // income's below; and past the last island there is none to name.
    textIsland->SetText(next ? Localization::Format("GoNextIslandDialog_islands", stage + 1)
                             : Localization::Get("GoNextIslandDialog_last"));
    reward->Show(here ? Game::rewardMgr->ParseReward(here->rewardId) : RewardList{});
    // Beyond the last island there is neither a name nor an income to promise.
    objIncome->SetActive(next != nullptr);
    textIslandName->SetText(next ? Localization::Get(fmt::format("island_name_{}", next->ID)) : "");
    if (next) {
        const BigDouble multiple = BigDouble::Parse(next->incomeMultiple);
        textIncomeMultiple->SetText("x" + Tools::ToDisplayUnit(multiple));
    }

    const bool maySail = Game::islandMgr->taskManager->IsCompletedAllTask();
    objBtnNextIsland->SetActive(maySail);
    objNotYet->SetActive(!maySail);
}

void GoNextIslandDialog::OnNextIslandClicked() {
    // Sailing resets the count, so a second tap cannot skip an island.
    if (!Game::islandMgr->taskManager->IsCompletedAllTask()) return;
    if (Game::user->Stage() >= ConstDefine::MaxStage) {
        return TipMgr::Show(Localization::Get("common_comingSoon"));
    }
    Game::islandMgr->GotoNextIsland();
    Close();
}
