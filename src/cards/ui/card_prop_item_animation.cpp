#include "cards/ui/card_prop_item_animation.h"

#include "engine/animation/tween.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(CardPropItemAnimation);

namespace {

constexpr float kRise = 30;
constexpr float kRiseSeconds = 1.2f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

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
    rising->SetAnchoredPosition(tipText->AnchoredPosition());
    Tweens::MoveAnchoredY(rising, tipText->AnchoredPosition().y + kRise, kRiseSeconds)
        .OnComplete([rising] { rising->SetActive(false); });

    Tweens::NewSequence(this)
        .Append(Tweens::Scale(displayRf, kPulseScale, kPulseSeconds))
        .Append(Tweens::Scale(displayRf, 1, kPulseSeconds));
}

void CardPropItemAnimation::OnDisable() {
    for (Node* rising : pool) {
        Tweens::Kill(rising);
        rising->SetActive(false);
    }
}
