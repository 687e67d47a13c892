#pragma once

#include "engine/widgets/toggle.h"

/// A button that flips between off, its own image, and on, that of its first child. It starts off.
class SwitchBtn : public Button {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    void Configure(LayoutAttributes& attributes) override;
    void OnPointerClick(const Touch& touch) override;

protected:
    ControlEvent Event() const override { return {GetNode(), value, isOn}; }

private:
    bool isOn = false;
};

/// A button that flips between showing its child 0 and its child 1.
class SwitchOneBtn : public Button {
public:
    int SwitchIndex() const { return switchIndex; }
    void SetSwitchIndex(int index);

    void Configure(LayoutAttributes& attributes) override;
    void OnPointerClick(const Touch& touch) override;

private:
    int switchIndex = 0;
};

/// A group whose toggles show their child 0 while off and their child 1 while on.
class ToggleGroupEx : public ToggleGroup {
public:
    void OnTabChanged(Toggle* target) override;
};
