/*
 * Shows the current event's income multiple and the time left on it, and opens the boost dialog
 * when clicked. Enabling it subscribes one refresh to both boost changes and the one-second tick,
 * then draws at once. Disabling it drops both subscriptions.
 */
#include "events/event_mgr.h"
#include "islands/boost/boost_mgr.h"
#include "shell/game.h"
#include "shell/timer_mgr.h"
#include "shell/tools.h"
#include "ui/ui.h"

/// An event page's way into the boosts, showing their combined multiple and when it next falls.
/// It hides itself in an event that has none.
class BoostEntryBtn : public Component {
public:
    void OnEnable() override {
        events.On(Boosts(), BoostMgr::Event::ActiveBoostChanged, this, &BoostEntryBtn::ShowBoost);
        // The countdown text needs a redraw each second, even while the boosts themselves stay the
        // same.
        events.On(*Game::timerMgr, TimerMgr::Event::TickPerSecond, this, &BoostEntryBtn::ShowBoost);
        ShowBoost();
        if (!Game::eventMgr->GetCurEvent()->HasExtraBoost()) SetActive(false);
    }
    void OnDisable() override { events.Clear(); }

private:
    static BoostMgr& Boosts() { return *Game::eventMgr->GetCurEvent()->boostMgr; }

    void ShowBoost() {
        const int multiple = Boosts().GetIncomeMultiple();
        // A multiple of 1 leaves income as it is, so it counts as inactive: grey icon, no
        // multiple. At 3 the text reads "x3".
        const bool isActive = multiple >= 2;
        iconImg->SetGrey(!isActive);
        mulText->SetText(isActive ? fmt::format("x{}", multiple) : "");
        timerText->SetText(isActive ? Tools::FormatTimeDayMinuteSecDesc(Boosts().GetBoostLeftTime())
                                    : Localization::Get("boost_not_active"));
    }
    HANDLER(OnClicked);

    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> mulText{this, "mulText"};
    Bound<Text> timerText{this, "timerText"};
    Subscriptions events;
};

REGISTER_COMPONENT(BoostEntryBtn);

void BoostEntryBtn::OnClicked() {
    UIPage::ShowPage("BoostDialog", &Boosts());
}
