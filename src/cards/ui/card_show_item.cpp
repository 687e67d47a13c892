/*
 * Puts a card's pictures, stars and level into the bound nodes. Init draws them from the card and
 * resets the optional parts, so callers choose gray, selection, info or name after it. BindEvents
 * then redraws stars and level when the card changes.
 */
#include "cards/ui/card_show_item.h"

#include "cards/ui/card_look.h"
#include "cards/ui/star_level_item.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(CardShowItem);

void CardShowItem::Init(std::shared_ptr<Card> shown, Clicked callback, bool ignoreStarAndLevel) {
    card = std::move(shown);
    OnClickedCb = std::move(callback);
    contentTf->SetActive(card != nullptr);
    // With no card the contents are hidden and keep their old pictures.
    if (!card) return;

    face->SetTouchable(OnClickedCb != nullptr);
    iconImg->SetSprite(card->GetIconSprite());
    CardLook::ShowMark(*qualityImg, CardLook::QualityMark(card->GetQulity()));
    CardLook::ShowMark(*contryImg, CardLook::Flag(card->GetContry()));
    CardLook::ShowMark(*typeImg, CardLook::TypeMark(card->GetManagerType()));
    if (!ignoreStarAndLevel) ShowStarAndLevel();
    SetGrayState(false);
    SetContryCardTypeVisible(true);
    SetSelected(false);
    SetInfoVisible(false);
    SetNameCountVisible(false);
}

void CardShowItem::Init(int id, Clicked callback) {
    Init(std::make_shared<Card>(id), std::move(callback));
}

void CardShowItem::InitWithInfo(std::shared_ptr<Card> shown, Clicked callback) {
    Init(std::move(shown), std::move(callback));
    SetInfoVisible(true);
}

// Call it after Init, which leaves the subscriptions alone. Clearing first keeps a second call
// from subscribing twice, and the closing redraw catches changes made before.
void CardShowItem::BindEvents() {
    UnBindEvents();
    if (!card) return;
    cardEvents.On(*card, Card::Event::LevelChange, this, &CardShowItem::ShowStarAndLevel);
    cardEvents.On(*card, Card::Event::StarChange, this, &CardShowItem::ShowStarAndLevel);
    ShowStarAndLevel();
}

void CardShowItem::ShowStarAndLevel() {
    if (!card) return;
    starLevelItem->SetStarLevel(card->GetStar());
    lvText->SetText(CardLook::LevelText(card->GetLevel()));
}

// A gray card also loses its quality's tile and takes the one for None.
void CardShowItem::SetGrayState(bool isGray) {
    frameImg->SetSprite(CardLook::Frame(isGray || !card ? Quality::None : card->GetQulity()));
    iconImg->SetGrey(isGray);
}

void CardShowItem::SetInfoVisible(bool visible) {
    infoGo->SetActive(visible);
}
void CardShowItem::SetContryCardTypeVisible(bool visible) {
    marksGo->SetActive(visible);
}
void CardShowItem::SetCountText(std::string text) {
    countText->SetText(std::move(text));
}

void CardShowItem::SetNameCountVisible(bool visible) {
    infoNameCountGo->SetActive(visible);
    if (visible && card) nameText->SetText(card->GetName());
}

void CardShowItem::LateUpdate() {
    // Only the width counts: content 240 wide in a node of 120 gets scale 0.5. Doing it each frame
    // follows layout changes.
    contentTf->SetScale(GetNode()->Size().x / contentTf->Size().x);
}

void CardShowItem::OnClicked() {
    // A copy, because the callback may well show another card here.
    if (const Clicked callback = OnClickedCb) callback(*this);
}
