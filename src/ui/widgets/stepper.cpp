/*
 * Clamps, displays and greys in one place: SetValue and the step handlers end in Reset, and only
 * SetValue adds the signal.
 */
#include "ui/widgets/stepper.h"

#include "engine/text/text.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(Stepper);

void Stepper::Configure(LayoutAttributes& attributes) {
    const int lowest = attributes.Get("min", 1);
    Reset(lowest, attributes.Get("max", 99), lowest);
    if (const auto action = attributes.ReadHandler("change")) {
        onValueChanged.Set(GetNode(), [this, action] { action({GetNode(), value}); });
    }
}

void Stepper::Reset(int lowest, int highest, int start) {
    min = lowest;
    // std::clamp needs an ordered pair, so a highest below lowest collapses the range: Reset(5, 3,
    // 9) gives 5.
    max = std::max(lowest, highest);
    value = std::clamp(start, min, max);
    valueText->SetText(std::to_string(value));
    lessBtn->SetInteractableWithGray(value > min);
    moreBtn->SetInteractableWithGray(value < max);
}

void Stepper::SetValue(int wanted) {
    const int former = value;
    Reset(min, max, wanted);
    if (value != former) onValueChanged.Emit(value);
}

void Stepper::OnStep(int step) {
    SetValue(value + step);
}

void Stepper::OnStepClicked(PressButton* button) {
    // Once a hold has repeated, its closing click adds no further step.
    if (!button->IsPress()) OnStep(button->value);
}
