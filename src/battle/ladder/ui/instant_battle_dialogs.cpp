/*
 * Shows the offer for an instant battle and then what it brought. The first dialog closes on a
 * battle click only if Run gives a result, which it passes on to the second. That one lays out the
 * rewards and the stages, and after a run with wins its closing lets the ladder panel replay its
 * rate tip.
 */
#include "battle/ladder/ui/instant_battle_dialogs.h"

#include "battle/ladder/battle_stage.h"
#include "battle/ladder/instant_battle.h"
#include "battle/ui/battle_cells.h"
#include "rewards/prop_type.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(InstantBattleDialog);
REGISTER_COMPONENT(InstantBattleResultItem);
REGISTER_COMPONENT(InstantBattleRewardDialog);

namespace {

void InitResultItems(bool isWin, Node& itemRoot, const std::vector<std::string>& stages) {
    Layout::Fill<InstantBattleResultItem>(
        itemRoot, stages,
        [=](InstantBattleResultItem& line, const std::string& stage) { line.Init(stage, isWin); });
}

}  // namespace

void InstantBattleDialog::Refresh() {
    const int costDiamond = InstantBattle::Price();
    rumText->SetText(Tools::ToDisplayUnit(InstantBattle::RewardRum()));
    sVipGo->SetActive(InstantBattle::IsSVipBattle());
    // A super VIP's first battle has its own label, so the plain free one is held back for it.
    freeGo->SetActive(costDiamond == 0 && !InstantBattle::IsSVipBattle());
    diamonGoBtn->SetActive(costDiamond > 0);
    diamonGoBtn->SetInteractableWithGray(Game::user->AdCounter() >= costDiamond);
    costDiamondText->Show(PropType::Diamond, costDiamond);
    timerGo->SetActive(costDiamond > 0);
    // The time left is negative while no reset is armed, hence the floor of 0.
    timerText->SetText(Tools::ToTimeHMS(std::max<int64_t>(Game::battleStage->LeftResetTime(), 0)));
}

void InstantBattleDialog::OnBattleClicked() {
    const std::optional<InstantBattleResult> run = InstantBattle::Run();
    // Without a result nothing was paid or fought, so the dialog stays open.
    if (!run) return;
    Close();
    ShowPage<InstantBattleRewardDialog>(*run);
}

void InstantBattleResultItem::Init(const std::string& desc, bool isWin) {
    textDesc->SetText(desc);
    textDesc->SetColor(isWin ? ConstDefine::TextDescColor8 : ConstDefine::TextDescColor6);
}

void InstantBattleRewardDialog::Refresh() {
    const auto run = Data<InstantBattleResult>();
    const RewardList loot = run.Loot();
    // This is the timed rum alone; rum won from stages is part of the loot.
    hour2RumItem->UpdateItem({PropType::Rum, run.hour2Rum});
    lootGroup->SetActive(!loot.empty());
    Layout::Fill<BattleRewardItem>(*battleRewardItems, loot);

    hasWon = !run.successStage.empty();
    successGroup->SetActive(hasWon);
    failGroup->SetActive(!run.failStage.empty());
    InitResultItems(true, *tranSuccessResultStageItems, run.successStage);
    InitResultItems(false, *failResultStageItems, run.failStage);
}

void InstantBattleRewardDialog::OnCloseClicked() {
    BattleRewardItem::FlyAll(*allRewards);
    Close();
    // Ordinary wins set the hook too, so a run without a win must not play it. The exchange below
    // empties the hook, so one setting plays once.
    if (!hasWon) return;
    if (const auto showTip = std::exchange(OnShowUpgradeTip, {})) showTip();
}
