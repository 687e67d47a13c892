/*
 * Keeps a chosen count within a range and shows it against a total: clicks go through Choose and
 * are announced, while SetRange and SetUserCount change the count silently.
 */
#include "rewards/bag/ui/count_selector.h"

#include "ui/ui.h"

REGISTER_COMPONENT(CountSelector);

void CountSelector::SetRange(int least, int most, int total) {
    minCount = least;
    // std::clamp needs a lower bound that is not above the upper one, so a `most` of 1 under a
    // `least` of 3 becomes 3.
    maxCount = std::max(least, most);
    totalCount = total;
    SetUserCount(count);
}

void CountSelector::SetUserCount(int wanted) {
    count = std::clamp(wanted, minCount, maxCount);
    countText->SetText(fmt::format("{}/{}", count, totalCount));
    countText->SetColor(Theme::GetColor(count > totalCount ? "bad" : "ink"));
    for (Node* less : {sub5Btn.Get(), subBtn.Get()}) {
        less->Get<ScaleButton>()->SetInteractableWithGray(count > minCount);
    }
    for (Node* more : {addBtn.Get(), maxBtn.Get()}) {
        more->Get<ScaleButton>()->SetInteractableWithGray(count < maxCount);
    }
}

void CountSelector::OnStepClicked(int step) {
    Choose(count + step);
}

void CountSelector::OnMaxClicked() {
    Choose(maxCount);
}

void CountSelector::Choose(int wanted) {
    SetUserCount(wanted);
    if (OnValueChanged) OnValueChanged();
}
