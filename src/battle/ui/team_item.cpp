/*
 * Draws a saved team and turns a tap on it into one of two jobs. `SetTeam` resolves the stored ids
 * into cards, and both handlers work from that list, so it has to run before them. `OnClicked`
 * opens the battle screen on a draft and writes it back only if the team was saved there.
 * `OnTeamSelectClicked` replaces the line-up on the field instead.
 */
#include "battle/ui/team_item.h"

#include "battle/battle_mgr.h"
#include "battle/team_vo.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_head.h"
#include "shell/battle_screen.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TeamItem);
REGISTER_COMPONENT(BattleTeamPage);

void TeamItem::ShowAll(const Node& items) {
    int id = 0;
    for (TeamItem* item : items.GetAllInChildren<TeamItem>()) item->SetTeam(++id);
}

bool TeamItem::AnySaved() {
    return std::ranges::any_of(Game::user->SavedTeams(),
                               [](const auto& team) { return team && team->ids != EmptyTeam(); });
}

// Judges by the cards that `SetTeam` could resolve, while `AnySaved` judges by the stored ids. A
// team whose captains have all left is therefore unsaved here but still counts there.
bool TeamItem::IsSaved() const {
    return std::ranges::any_of(cards, [](const auto& card) { return card != nullptr; });
}

void TeamItem::SetTeam(int id) {
    teamId = id;
    cards.clear();
    double power = 0;
    // A captain may have left the crew since the team was saved.
    for (const int cardId : Game::user->GetTeam(teamId)->ids) {
        const bool isOwned = cardId > 0 && Game::cardsMgr()->IsCardUnlocked(cardId);
        cards.push_back(isOwned ? Game::cardsMgr()->GetCardById(cardId) : nullptr);
        if (isOwned) power += cards.back()->GetBattlePower();
    }
    // Pads a short team with nulls, since sending it in reads every slot up to `MaxUnitCount`.
    cards.resize(BattleMgr::MaxUnitCount);
    Layout::Fill<CardHead>(*iconsImg, cards, [](CardHead& head, const auto& card) {
        head.Show(card.get(), card ? card->GetQulity() : Quality::None);
        head.GetNode()->SetAlpha(card ? 1 : 0.4f);
    });
    titleText->SetText(Localization::Format("TeamItem_title", teamId));
    // The figure that the fight's banner sums, so that one team never shows two powers.
    powerText->SetText(Tools::ToDisplayUnit(power));
    selectedGo->SetActive(false);
}

void TeamItem::OnClicked() {
    draft.clear();
    // An empty slot becomes 0, and so does a captain who has left: stored ids 7, 9 with 9 gone
    // start the draft as 7, 0.
    for (const auto& card : cards) draft.push_back(card ? card->GetId() : 0);
    // Lowered before the screen opens, because the callback takes a raised flag as the sign that
    // this draft was saved.
    Game::battleMgr->isSavedTeam = false;
    Game::battleMgr->Init(draft, nullptr, TakeScreenForBattle([this](bool) {
                              if (!Game::battleMgr->isSavedTeam) return;
                              Game::user->GetTeam(teamId)->ids = draft;
                              Game::user->MarkDataDirty();
                              SetTeam(teamId);
                          }));
    Game::battleMgr->ShowBattle();
}

void TeamItem::OnTeamSelectClicked() {
    for (TeamItem* item : GetNode()->Parent()->GetAllInChildren<TeamItem>()) {
        item->selectedGo->SetActive(item == this);
    }
    // The old line-up goes first, as the link check below asks who is in the team now.
    for (const auto& card : Game::battleMgr->GetMyCards()) {
        if (card) card->RemovedFromBattle();
    }
    for (int slot = 0; slot < BattleMgr::MaxUnitCount; ++slot) {
        // Slots are filled in order, so of two linked captains the one in the earlier slot gets in
        // and the other's slot is skipped.
        const auto& card = cards[slot];
        // The two may have been linked since the team was saved.
        if (!card || (card->IsLinked() && Game::battleMgr->IsInTeam(card->GetLinkedId()))) continue;
        card->AddToBattle(slot);
    }
}
