#pragma once

#include "engine/widgets/button.h"

class ToggleGroup;

/// On or off. It shows its child "on" or its child "off", and belongs to the nearest `ToggleGroup`
/// above it, if there is one.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    /// A change is announced at once; in a group, the toggle that goes off speaks first.
    void SetIsOn(bool on) { Change(on, true); }
    void SetIsOnWithoutNotify(bool on) { Change(on, false); }

    /// What the layout gave as `value`, or else the toggle's place in its group.
    int Value() const;
    void SetValue(int newValue) { value = newValue; }
    ToggleGroup* Group() const;

    Signal<bool> onValueChanged;

    void Configure(LayoutAttributes& attributes) override;
    void OnPointerClick(const Touch& touch) override;

protected:
    ControlEvent Event() const override { return {GetNode(), Value(), isOn}; }

private:
    void Change(bool on, bool notify);
    void Apply(bool on, bool notify);

    std::optional<int> value;
    bool isOn = false;
    bool isGrouped = true;
};

/// Keeps one of the toggles below it on: tabs, filters, a choice of one.
class ToggleGroup : public Component {
public:
    /// In tree order, hidden ones too.
    std::vector<Toggle*> Toggles() const;
    Toggle* ActiveToggle() const;
    /// The value of the toggle that is on, or -1.
    int Selected() const;
    void Select(int value);
    void SelectWithoutNotify(int value);

    /// Whether a tap may switch the last toggle off.
    bool allowSwitchOff = false;
    /// The value of a toggle that has gone on.
    Signal<int> onSelected;

    void Configure(LayoutAttributes& attributes) override;
    /// Runs whenever one of the toggles has changed, before that is announced.
    virtual void OnTabChanged(Toggle* /*target*/) {}

private:
    Toggle* WithValue(int value) const;
};
