/*
 * Keeps the marks on a collection card current through two sets of subscriptions. Those in
 * cardEvents last as long as the card is set, those in gameEvents as long as the component is
 * enabled. The handlers only recompute marks from the present state, so they can run in any order
 * and more than once.
 */
#include "cards/ui/card_item.h"

#include "cards/cards_mgr.h"
#include "cards/ui/card_show_item.h"
#include "engine/draw/image.h"
#include "islands/building/building_mgr.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui_page.h"

REGISTER_COMPONENT(CardItem);

void CardItem::InitCard(std::shared_ptr<Card> shown) {
    // Unbinds the old card while it is still set; a null card then leaves the item empty.
    Clear();
    card = std::move(shown);
    if (!card) return;
    for (EventKey change :
         {Card::Event::SkinChanged, Card::Event::LinkChanged, Card::Event::Unlocked}) {
        cardEvents.On(*card, change, this, &CardItem::ShowFace);
    }
    cardEvents.On(*card, Card::Event::LevelChange, this, &CardItem::UpdateLevelFlag);
    cardEvents.On(*card, Card::Event::StarChange, this, &CardItem::UpdateMarks);
    ShowFace();
    // Comes after ShowFace(), which gives cardShowItem the card through Init().
    cardShowItem->BindEvents();
}

void CardItem::Clear() {
    if (!card) return;
    cardShowItem->UnBindEvents();
    cardEvents.Clear();
    card = nullptr;
}

void CardItem::OnEnable() {
    gameEvents.On(*Game::user, User::Event::RumChange, this, &CardItem::UpdateLevelFlag);
    gameEvents.On(*Game::cardsMgr(), CardsMgr::Event::CardCountChanged, this,
                  &CardItem::UpdateStarFlag);
    gameEvents.On(*Game::buildingMgr, BuildingMgr::Event::CardWorkingChange, this,
                  &CardItem::UpdateWorking);
    // Catches up on rum, count and work changes missed while disabled. It may run before a card is
    // set, so the mark updates test for null.
    UpdateMarks();
}

// Needs a card; its callers run only while one is set.
void CardItem::ShowFace() {
    const bool isOwned = card->IsUnlocked();
    cardShowItem->Init(card);
    cardShowItem->SetGrayState(!isOwned);
    cardShowItem->SetInfoVisible(isOwned);
    cardShowItem->SetContryCardTypeVisible(isOwned);
    skinTagGo->SetActive(card->GetSkinId() != card->GetId());
    linkTagImg->SetActive(card->CanBeLinked() && card->IsLinked());
    UpdateMarks();
}

bool CardItem::CanGrowHere() const {
    return card && card->IsUnlocked() && !card->IsViewInfo() &&
           (Game::IsNormalStage() || Game::IsEventStage());
}

void CardItem::UpdateMarks() {
    UpdateLevelFlag();
    UpdateStarFlag();
    UpdateWorking();
}

void CardItem::UpdateLevelFlag() {
    levelUpdageFlag->SetActive(CanGrowHere() && card->CanUpgradeLevel());
}

void CardItem::UpdateStarFlag() {
    starUpdageFlagGo->SetActive(CanGrowHere() && card->CanUpgradeStar());
}

void CardItem::UpdateWorking() {
    workingGo->SetActive(card && Game::buildingMgr->IsCardWorking(card->GetId()));
}

bool CardItem::LevelUpdageFlagEnabled() const {
    return levelUpdageFlag->IsEnabled();
}
void CardItem::SetLevelUpdageFlagEnabled(bool enabled) {
    // Separate from the SetActive() call in UpdateLevelFlag(), so refreshing the mark does not
    // undo this setting.
    levelUpdageFlag->SetEnabled(enabled);
}
void CardItem::SetFilter(int type) {
    linkTagImg->SetEnabled(type == 0);
}

void CardItem::OnClicked() {
    if (!card) return;
    UIPage::ShowPage("CardDetailDialog", card);
    GuideMgr::Instance().EmitEvent(GuideMgr::Event::HideGuideArrow, card);
}
