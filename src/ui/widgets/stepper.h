#pragma once

#include "engine/layout/layout.h"
#include "engine/widgets/signal.h"

class PressButton;
class Text;

/// A number between a minus and a plus button, which repeat while they are held.
class Stepper : public Component {
public:
    int Value() const { return value; }
    /// Keeps within the range, and announces a change.
    void SetValue(int wanted);
    /// Starts over without announcing it.
    void Reset(int lowest, int highest, int start);

    Signal<int> onValueChanged;

    void Configure(LayoutAttributes& attributes) override;

private:
    HANDLER(OnStep, int);
    HANDLER(OnStepClicked, PressButton*);

    Bound<Text> valueText{this, "stepperValue"};
    Bound<PressButton> lessBtn{this, "lessBtn"};
    Bound<PressButton> moreBtn{this, "moreBtn"};
    int min = 1;
    int max = 1;
    int value = 1;
};
