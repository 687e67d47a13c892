/*
 * Shows one reward as a card or as a plain item, with its glow, flash and new mark. UpdateItem
 * sets up the content and leaves the effects off; the page then turns the cell over and calls for
 * the effects.
 */
#include "rewards/recruit/ui/open_box_card_item.h"

#include "cards/cards_mgr.h"
#include "cards/ui/card_show_item.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(OpenBoxCardItem);

namespace {

Color GlowOf(Quality quality) {
    constexpr std::array kColors{0xb6f56a, 0x3fe6ff, 0xff7df2, 0xffd92e, 0xff6a4d};
    // Quality 1 takes the first colour and 5 the last; values outside that range are held to the
    // nearest end.
    return Color::Hex(kColors[std::clamp<int>(int(quality) - 1, 0, kColors.size() - 1)]);
}

}  // namespace

void OpenBoxCardItem::UpdateItem(const RewardData& reward) {
    const bool isCard = reward.propType == PropType::Card;
    card = isCard ? Game::cardsMgr()->GetCardById(reward.param) : nullptr;
    // Two flags, because TakeWelcome clears one of them while the tag and the rays still depend on
    // the other.
    isNew = isWelcomeDue = card && Game::cardsMgr()->IsNewCard(reward.param);

    cardShowItem->SetActive(card != nullptr);
    showRewardItem->SetActive(card == nullptr);
    card ? cardShowItem->InitWithInfo(card) : showRewardItem->UpdateItem(reward);
    copiesText->SetText(card && reward.propNum > 1 ? fmt::format("x{}", reward.propNum) : "");
    bgLightImg->SetColor(GlowOf(card ? card->GetQulity() : Quality::S));
    newTagGo->SetActive(isNew);
    // Stops a flash left over from an earlier showing before the light is cleared.
    Tweens::Kill(whileLightImg);
    whileLightImg->SetAlpha(0);
    SetEffectShow(false);
}

void OpenBoxCardItem::SetIsShowCardBack(bool isShown) {
    tranBack->SetActive(isShown);
    faceGo->SetActive(!isShown);
}

void OpenBoxCardItem::SetEffectShow(bool show) {
    bgLightImg->SetActive(show);
    effectGo->SetActive(show && isNew);
}

void OpenBoxCardItem::ShowWhileAnim() {
    whileLightImg->SetAlpha(1);
    Tweens::Fade(whileLightImg, 0, 0.25f);
}
