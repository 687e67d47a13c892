/*
 * Fills the square from a card or from bare marks, and hides the foot when the count text is
 * empty.
 */
#include "cards/ui/card_head.h"

#include "cards/ui/card_look.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(CardHead);

void CardHead::Show(const Card* card, Quality quality, Contry contry, ManagerType type) {
    frameImg->SetSprite(CardLook::Frame(quality));
    iconImg->SetOverrideSprite(card ? card->GetHeadSprite() : nullptr);
    CardLook::ShowMark(*contryImg, CardLook::Flag(contry));
    CardLook::ShowMark(*typeImg, CardLook::TypeMark(type));
}

void CardHead::SetCountText(std::string text) {
    // Tested before the next line moves the text away.
    footGo->SetActive(!text.empty());
    countText->SetText(std::move(text));
}
