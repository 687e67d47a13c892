// The ways into an event's shop and tricks from its bottom bar. Each wears the event's own icon,
// and the trick button shows only where the event has tricks.

#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_trick_mgr.h"
#include "shell/game.h"
#include "ui/ui.h"

namespace {

/// A button of the bottom bar in the running event's look.
class EventIconEntry : public Component {
public:
    void Configure(LayoutAttributes& attributes) override {
        attributes.Read("eventIcon", iconName);
    }
    void OnEnable() override {
        const EventBase* event = Game::eventMgr->GetCurEvent();
        if (const Sprite* icon = event ? event->GetBtnIconSprite(iconName) : nullptr) {
            iconImg->SetSprite(icon);
        }
    }

protected:
    Bound<Image> iconImg{this, "iconImg"};
    std::string iconName;
};

class EventShopEntry : public EventIconEntry {
    HANDLER(OnShopClicked);
};

void EventShopEntry::OnShopClicked() {
    UIPage::ShowPage("EventShopPage");
}

class EventTrickEntry : public EventIconEntry {
public:
    void OnEnable() override {
        EventIconEntry::OnEnable();
        const EventBase* event = Game::eventMgr->GetCurEvent();
        GetNode()->SetActive(event && event->eventTrickMgr->HasTrickDatas());
    }

private:
    HANDLER(OnTrickClicked);
};

void EventTrickEntry::OnTrickClicked() {
    UIPage::ShowPage("EventTrickDialog");
}

}  // namespace

REGISTER_COMPONENT(EventShopEntry);
REGISTER_COMPONENT(EventTrickEntry);
