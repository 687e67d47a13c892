/*
 * Fills the cells that show fighters and rewards around a battle. EnermyItem and BattleIconItem
 * decide which share of hit points to pass on, and the common Show turns it into a bar, a fallen
 * look or neither.
 */
#include "battle/ui/battle_cells.h"

#include "battle/fight/battle_unit.h"
#include "cards/ui/card_head.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EnermyItem);
REGISTER_COMPONENT(BattleIconItem);
REGISTER_COMPONENT(BattleRewardItem);

void FighterCell::Show(const Card& card, double power, std::optional<double> hpShare) {
    // No share means neither bar nor death mark, 0.4 means a bar at 0.4, and 0 means a grey head
    // with the death mark and no bar.
    const bool isFallen = hpShare && *hpShare <= 0;
    head->Show(card);
    head->GetNode()->SetGrey(isFallen);
    powerText->SetText(Tools::ToDisplayUnit(std::ceil(power)));
    deathGo->SetActive(isFallen);
    hpGo->SetActive(hpShare && !isFallen);
    hpGo->SetValue(hpShare.value_or(1));
}

void EnermyItem::SetCard(const Card& card, bool isBoss, BattleFunctionType battleFunctionType) {
    // Only an island enemy below full health gets a bar.
    const bool isWounded =
        battleFunctionType == BattleFunctionType::IslandBattle && card.GetSavedHp() < card.GetHp();
    Show(card, card.GetPower(), isWounded ? std::optional(card.GetHpPercent()) : std::nullopt);
    leaderGo->SetActive(isBoss);
}

void BattleIconItem::Init(BattleUnit& unit) {
    // The share is always passed, so an unhurt unit has a full bar here.
    Show(*unit.GetCard(), unit.GetPower(), unit.GetHpPercent());
}

void BattleRewardItem::FlyAll(const Node& cells) {
    for (BattleRewardItem* cell : cells.GetAllInChildren<BattleRewardItem>()) {
        // Also skips cells that are switched on themselves but lie under a hidden parent.
        if (cell->GetNode()->IsActiveInHierarchy()) cell->ShowFlyEffect();
    }
}
