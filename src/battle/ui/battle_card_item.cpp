/*
 * Fills one card cell and turns a tap on it into a revival, a withdrawal, a swap with a linked
 * partner or a new place in the team. UpdateItem builds the whole cell; Update then keeps the team
 * mark current and has the cell rebuilt when the captain's state no longer matches the death mark
 * on show.
 */
#include "battle/ui/battle_card_item.h"

#include "battle/battle_mgr.h"
#include "cards/skill/ui/card_skill_item.h"
#include "cards/ui/card_show_item.h"
#include "modes/island_battle/battle_island.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/coming_soon.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleCardItem);

// `shown` must hold a card, as it is read at once. The power rate of the island changes only the
// number displayed here.
void BattleCardItem::UpdateItem(std::shared_ptr<Card> shown) {
    card = std::move(shown);
    const bool isIslandBattle = Game::battleMgr->IsIslandBattle();
    const float powerRate = isIslandBattle ? Game::battleIsland->GetPowerRate(*card) : 1;
    cardShowItem->InitWithInfo(card);
    powerText->SetText(Tools::ToDisplayUnit(card->GetBattlePower() * powerRate));
    Layout::Fill<CardSkillItem>(*skillItems, card->GetBattleSkills());
    skillItems->SetGrey(HasFallen());
    deathGO->SetActive(HasFallen());
    hpGo->SetActive(isIslandBattle);
    hpGo->SetValue(card->GetHpPercent());
    linkGo->SetActive(card->CanBeLinked() && card->IsLinked());
    // Sets the team mark without waiting for the next frame. The two methods do not call each
    // other endlessly, since deathGO agrees with HasFallen by now.
    Update();
}

void BattleCardItem::Update() {
    if (!card) return;
    inBattleGo->SetActive(Game::battleMgr->IsInTeam(card->GetId()));
    // A captain revived from this very list gets up here at once.
    if (HasFallen() != deathGO->IsActiveSelf()) UpdateItem(card);
}

bool BattleCardItem::HasFallen() const {
    return Game::battleMgr->IsIslandBattle() && card->GetSavedHp() <= 0;
}

void BattleCardItem::OnClicked() {
    const BattleMgr& battle = *Game::battleMgr;
    if (HasFallen()) {
        if (GetPageOrComingSoon("CardReviveDialog")) UIPage::ShowPage("CardReviveDialog", card);
    } else if (battle.IsInTeam(card->GetId())) {
        card->RemovedFromBattle();
    } else if (const auto partner = card->GetPartner();
               partner && battle.IsInTeam(partner->GetId())) {
        // Linked captains never fight side by side.
        const int slot = battle.GetPositionIndex(partner->GetId());
        // The slot has been read beforehand, because the partner gives it up here and the card is
        // to take that very place.
        partner->RemovedFromBattle();
        card->AddToBattle(slot);
        TipMgr::Show(Localization::Get("LinkDialog_linked_battletip"));
    } else if (battle.HasEmptyPosition()) {
        // With a full team and no partner in it, a tap changes nothing.
        card->AddToBattle(battle.GetNextPositionIndex());
    }
}
