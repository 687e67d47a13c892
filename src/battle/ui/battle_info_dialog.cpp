/*
 * Fills the dialog with the title, enemies and rewards of a battle, and starts that battle through
 * the handler left in OnClickBattle. The button closes the dialog first and runs the handler from
 * within the transition.
 */
#include "battle/ui/battle_info_dialog.h"

#include "battle/battle_data.h"
#include "battle/ui/battle_cells.h"
#include "cards/card.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/effects/fades.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleInfoDialog);

void BattleInfoDialog::Refresh() {
    const auto battle = Data<std::shared_ptr<BattleData>>();
    if (!battle) return;
    titleText->SetText(battle->title);
    textName->SetActive(!battle->shortTitle.empty());
    textName->SetText(Localization::Get("common_stage") + " " + battle->shortTitle);

    // With five cards this is 5 / 2 = 2, the middle slot.
    const size_t leaderSlot = battle->rightCards.size() / 2;
    Layout::Fill<EnermyItem>(
        *enermyItems, battle->rightCards, [&](EnermyItem& cell, const auto& record, size_t slot) {
            // An empty slot keeps its hidden cell, so slot numbers still match the cells.
            cell.SetActive(record != nullptr);
            if (!record) return;
            cell.SetCard(*std::make_shared<Card>(record, true),
                         battle->isBoss && slot == leaderSlot, battle->battleFunctionType);
        });
    rewardGroup->SetActive(!battle->rewards.empty());
    Layout::Fill<BattleRewardItem>(*rewardItems, battle->rewards);
    islandVipGo->SetActive(battle->battleFunctionType == BattleFunctionType::IslandBattle &&
                           Game::user->IsSVip());
}

void BattleInfoDialog::OnBattleClicked() {
    Close();
    TransitionEffectMgr::Instance().ShowEnterEffect([] {
        // The handler is taken out before it runs, so it cannot run twice and may itself set a new
        // one. The lambda captures nothing of the closed dialog.
        if (const auto start = std::exchange(OnClickBattle, {})) start();
    });
}
