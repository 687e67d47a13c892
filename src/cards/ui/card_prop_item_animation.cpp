/*
 * Raises a pooled text from the value for each gain. The text hides itself when its tween ends,
 * which frees it for TakeText. Meanwhile the value either pulses or stays out of sight until the
 * gain is nearly gone.
 */
#include "cards/ui/card_prop_item_animation.h"

#include "engine/animation/tween.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(CardPropItemAnimation);

namespace {

constexpr float kRiseSeconds = 1.2f;
constexpr float kSwapSeconds = 0.15f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void CardPropItemAnimation::Configure(LayoutAttributes& attributes) {
    attributes.Read("rise", rise);
    attributes.Read("inPlace", inPlace);
}

void CardPropItemAnimation::SetValue(std::string text) {
    displayRf->GetInChildren<Text>()->SetText(std::move(text));
}

Node* CardPropItemAnimation::TakeText() {
    const auto idle = std::ranges::find(pool, false, &Node::IsActiveSelf);
    return idle != pool.end() ? *idle : pool.emplace_back(Layout::Clone(*tipText));
}

void CardPropItemAnimation::ShowAddAmount(const std::string& unitText) {
    Node* rising = TakeText();
    rising->Get<Text>()->SetText("+" + unitText);
    rising->SetActive(true);
    rising->SetAsLastSibling();
    // A reused text still stands where its last rise ended.
    rising->SetAnchoredPosition(tipText->AnchoredPosition());
    Tweens::MoveAnchoredY(rising, tipText->AnchoredPosition().y + rise, kRiseSeconds)
        .OnComplete([rising] { rising->SetActive(false); });
    if (inPlace) {
        // An earlier gain's delay would bring the value back beneath this one. The new delay lasts
        // 1.2 - 0.15 = 1.05 s, so the value is whole again as the gain vanishes.
        Tweens::Kill(displayRf.Get());
        displayRf->SetAlpha(0);
        Tweens::Delay(displayRf.Get(), kRiseSeconds - kSwapSeconds,
                      [this] { Tweens::Fade(displayRf.Get(), 1, kSwapSeconds); });
        return;
    }

    Tweens::NewSequence(this)
        .Append(Tweens::Scale(displayRf, kPulseScale, kPulseSeconds))
        .Append(Tweens::Scale(displayRf, 1, kPulseSeconds));
}

void CardPropItemAnimation::OnDisable() {
    Tweens::Kill(displayRf.Get());
    // The kill may have come before the fade, with the value still at alpha 0.
    displayRf->SetAlpha(1);
    for (Node* rising : pool) {
        Tweens::Kill(rising);
        rising->SetActive(false);
    }
}
