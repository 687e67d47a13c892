/*
 * Switches on/off controls and keeps those of one group exclusive. Change turns the group's other
 * toggles off before its own goes on, and Apply stores the state, shows the matching children and
 * tells the group and listeners. The group's queries search its toggles at each call, so the
 * toggles' own state decides what is selected.
 */
#include "engine/widgets/toggle.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Configure(LayoutAttributes& attributes) {
    Control::Configure(attributes);
    if (int given = 0; attributes.Read("value", given)) value = given;
    attributes.Read("grouped", isGrouped);
    Wire(onValueChanged, attributes, "change");
    // Calls Apply rather than Change, which would return early for an unchanged state and leave
    // the children unset.
    Apply(attributes.Get("on", false), false);
}

ToggleGroup* Toggle::Group() const {
    return isGrouped ? GetNode()->GetInParents<ToggleGroup>() : nullptr;
}

// Without a value of its own, a grouped toggle uses its place in the group: the third gives 2. An
// ungrouped one gives 0.
int Toggle::Value() const {
    const ToggleGroup* group = Group();
    if (value || !group) return value.value_or(0);
    const std::vector<Toggle*> toggles = group->Toggles();
    return static_cast<int>(std::ranges::find(toggles, this) - toggles.begin());
}

void Toggle::OnPointerClick(const Touch&) {
    const ToggleGroup* group = Group();
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::Change(bool on, bool notify) {
    if (on == isOn) return;
    ToggleGroup* group = Group();
    if (on && group) {
        for (Toggle* other : group->Toggles()) {
            if (other->isOn) other->Apply(false, notify);
        }
    }
    Apply(on, notify);
    // A listener called by Apply may have switched this toggle off again; then no selection is
    // announced.
    if (notify && on && isOn && group) group->onSelected.Emit(Value());
}

void Toggle::Apply(bool on, bool notify) {
    isOn = on;
    // Loops over a copy, so the loop holds even if activating a child alters the list.
    for (Node* child : std::vector(GetNode()->Children())) {
        if (child->Name() == "on") child->SetActive(on);
        if (child->Name() == "off") child->SetActive(!on);
    }
    if (ToggleGroup* group = Group()) group->OnTabChanged(this);
    if (notify) onValueChanged.Emit(on);
}

void ToggleGroup::Configure(LayoutAttributes& attributes) {
    attributes.Read("allowSwitchOff", allowSwitchOff);
    if (const auto action = attributes.ReadHandler("select")) {
        onSelected.Set(GetNode(), [this, action](int value) {
            const Toggle* toggle = ActiveToggle();
            action({toggle ? toggle->GetNode() : GetNode(), value, true});
        });
    }
    const std::vector<Toggle*> toggles = Toggles();
    // A group that must keep a selection starts with its first toggle on, without notice, unless
    // one is on already.
    if (!allowSwitchOff && !toggles.empty() && !ActiveToggle()) {
        toggles.front()->SetIsOnWithoutNotify(true);
    }
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = GetNode()->GetAllInChildren<Toggle>();
    // Drops toggles that are ungrouped or belong to a group nested inside this one.
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->Group() != this; });
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found == toggles.end() ? nullptr : *found;
}

// If several toggles share a value the first wins; with no match, Select changes nothing.
Toggle* ToggleGroup::WithValue(int value) const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto found = std::ranges::find(toggles, value, &Toggle::Value);
    return found == toggles.end() ? nullptr : *found;
}

int ToggleGroup::Selected() const {
    const Toggle* toggle = ActiveToggle();
    return toggle ? toggle->Value() : -1;
}

void ToggleGroup::Select(int value) {
    if (Toggle* toggle = WithValue(value)) toggle->SetIsOn(true);
}

void ToggleGroup::SelectWithoutNotify(int value) {
    if (Toggle* toggle = WithValue(value)) toggle->SetIsOnWithoutNotify(true);
}
