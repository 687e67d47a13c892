/*
 * Switches between two looks, by enabling images in SwitchBtn and by activating child nodes
 * elsewhere. The click handlers flip their state before they pass the click to Button, so the base
 * already sees the new one.
 */
#include "ui/widgets/switches.h"

#include "engine/draw/image.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/vip/vip_mgr.h"

namespace {

// An index other than 0 or 1 hides both children, and a missing child is skipped.
void ShowOneOfTwo(const Node& parent, int shownChild) {
    for (const int index : {0, 1}) {
        if (Node* child = parent.Child(index)) child->SetActive(index == shownChild);
    }
}

/// The icon on an advert button: VIP players skip the advert, and see their crown instead.
class SwitchVideoIcon : public Component {
public:
    void OnEnable() override {
        if (Game::vipMgr) {
            events.On(Game::vipMgr->GetVip(), Vip::Event::VipStatusChange, this,
                      &SwitchVideoIcon::Switch);
        }
        // The subscription lasts only while the component is enabled, so this call catches up with
        // a VIP change that came in between.
        Switch();
    }
    void OnDisable() override { events.Clear(); }

private:
    void Switch() {
        // Without a user the advert icon is shown.
        const bool isVip = Game::user && Game::user->IsVip();
        objVipIcon->SetActive(isVip);
        objVideoIcon->SetActive(!isVip);
    }

    Subscriptions events;
    Bound<Node> objVideoIcon{this, "objVideoIcon"};
    Bound<Node> objVipIcon{this, "objVipIcon"};
};

}  // namespace

REGISTER_COMPONENT(SwitchBtn);
REGISTER_COMPONENT(SwitchOneBtn);
REGISTER_COMPONENT(SwitchVideoIcon);
REGISTER_COMPONENT(ToggleGroupEx);

void SwitchBtn::Configure(LayoutAttributes& attributes) {
    Button::Configure(attributes);
    SetIsOn(false);
}

void SwitchBtn::SetIsOn(bool on) {
    isOn = on;
    const Node* first = GetNode()->Child(0);
    if (Image* checkedImage = first ? first->Get<Image>() : nullptr) checkedImage->SetEnabled(on);
    if (Image* bgImg = GetNode()->Get<Image>()) bgImg->SetEnabled(!on);
}

void SwitchBtn::OnPointerClick(const Touch& touch) {
    // Only the flip depends on being interactable; the base receives the click either way.
    if (IsInteractable()) SetIsOn(!isOn);
    Button::OnPointerClick(touch);
}

void SwitchOneBtn::Configure(LayoutAttributes& attributes) {
    Button::Configure(attributes);
    SetSwitchIndex(0);
}

void SwitchOneBtn::SetSwitchIndex(int index) {
    switchIndex = index;
    ShowOneOfTwo(*GetNode(), index);
}

void SwitchOneBtn::OnPointerClick(const Touch& touch) {
    if (IsInteractable()) SetSwitchIndex(switchIndex == 0 ? 1 : 0);
    Button::OnPointerClick(touch);
}

void ToggleGroupEx::OnTabChanged(Toggle* target) {
    ShowOneOfTwo(*target->GetNode(), target->IsOn() ? 1 : 0);
}
