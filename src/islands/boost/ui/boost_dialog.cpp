/*
 * Draws the boost manager's state: the total, a row for each multiplier, and the bag. A tap on a
 * bag entry goes to the manager, and the manager's events bring the redraw, so the page does not
 * change its rows itself. Times left are also redrawn each second. The production doubling is
 * separate and follows the Midas countdown.
 */
#include "base/numbers.h"
#include "islands/boost/boost_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

/// One multiplier, with its time left or grey.
class BoostActiveItem : public Component {
public:
    void UpdateItem(const BoostItemVo& boost) {
        // One clock reading serves both the test and the subtraction, so a boost shown as active
        // has at least 1 second left.
        const int64_t now = Tools::GetSystemTimeInSeconds();
        const bool isActive = boost.IsActiveAt(now);
        mulText->SetText(fmt::format("x{}", boost.mul));
        mulText->SetColor(Theme::GetColor(isActive ? "gold" : "cream"));
        timerText->SetText(isActive ? Tools::FormatTimeDayMinuteSecDesc(boost.endTimestamp - now)
                                    : Localization::Get("boost_not_active"));
        iconImg->SetGrey(!isActive);
        // The same item is updated again as its boost starts or ends, so both cases set every
        // part; null gives the background its own sprite back.
        bgImg->SetOverrideSprite(isActive ? Theme::FindSprite("line_green") : nullptr);
    }

private:
    Bound<Image> bgImg{this, "bgImg"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> mulText{this, "mulText"};
    Bound<Text> timerText{this, "timerText"};
};

/// One entry of the boost bag.
class BoostBagItem : public Component {
public:
    void UpdateItem(const std::shared_ptr<BagPropVo>& entry) {
        bagVo = entry;
        const auto prop = BagProp::Make(entry->type, entry->count);
        nameText->SetText(prop->GetName());
        iconImg->SetSprite(prop->GetIconSprite());
        countText->SetText(GeneralText(entry->count));
    }

    // The very object from the bag, not a copy: UseBoost counts it down in place and erases it by
    // pointer.
    std::shared_ptr<BagPropVo> bagVo;

private:
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> countText{this, "countText"};
};

/// The countdown of the production doubling, and the way to more of it.
class BoostVideoItem : public Component {
public:
    void OnEnable() override {
        events.On(Game::midasMgr->GetMidas(), Midas::Event::LeftTimeChange, this,
                  &BoostVideoItem::ShowCountDown);
        // The subscription reports later changes only, so the first picture is drawn by hand.
        ShowCountDown();
    }
    void OnDisable() override { events.Clear(); }

private:
    void ShowCountDown() {
        const Midas& midas = Game::midasMgr->GetMidas();
        bar->SetText(midas.IsRunning() ? Tools::FormatTime(midas.LeftTime()) : "00:00:00");
        bar->SetValue(midas.ShareOfLimit());
    }
    HANDLER(OnClicked);

    Bound<ProgressBar> bar{this, "videoBar"};
    Subscriptions events;
};

/// An event's running boosts and its boost bag. It is opened with the event's `BoostMgr*`.
class BoostDialog : public UIPage {
public:
    void Active() override {
        UIPage::Active();
        boostMgr = Data<BoostMgr*>(Game::boostMgr);
        // Active may run again on a page already set up; without this, handlers would double or
        // stay tied to a former manager.
        events.Clear();
        events.On(*boostMgr, BoostMgr::Event::ActiveBoostChanged, this,
                  &BoostDialog::ShowActiveBoosts);
        events.On(*boostMgr, BoostMgr::Event::OwnedBoostChanged, this, &BoostDialog::ShowBag);
        ShowActiveBoosts();
        ShowBag();
    }
    // The manager does not announce every passing second, so the countdown texts are refreshed
    // here.
    void TickPerSecond() override { ShowActiveBoosts(); }
    void Hide() override {
        // Cleared before the base class hides the page, so no boost event redraws it while it
        // closes.
        events.Clear();
        UIPage::Hide();
    }

private:
    void ShowActiveBoosts() {
        // A tick may come while no manager is set; then nothing is drawn.
        if (!boostMgr) return;
        Layout::Fill<BoostActiveItem>(*activeItems, boostMgr->GetActiveBoosts());
        allBoostItem->UpdateItem(boostMgr->GetAccAllBoost());
        // Decided by time left rather than by the list, which also holds spent multipliers and so
        // may be filled when nothing runs.
        activeGo->SetActive(boostMgr->GetBoostLeftTime() > 0);
    }
    // Runs from Active, after the manager is set, and on that manager's own event, so the handle
    // is not tested here.
    void ShowBag() { bagItems->Fill<BoostBagItem>(boostMgr->GetOwnedBoosts()); }
    HANDLER(OnUseClicked, BoostBagItem*);

    Bound<BoostActiveItem> allBoostItem{this, "allBoostItem"};
    Bound<Node> activeGo{this, "activeGo"};
    Bound<Node> activeItems{this, "activeItems"};
    Bound<RecyclingList> bagItems{this, "bagItems"};
    Handle<BoostMgr> boostMgr;
    Subscriptions events;
};

REGISTER_COMPONENT(BoostActiveItem);
REGISTER_COMPONENT(BoostBagItem);
REGISTER_COMPONENT(BoostVideoItem);
REGISTER_COMPONENT(BoostDialog);

void BoostVideoItem::OnClicked() {
    UIPage::ShowPage("MidasDialog");
}

void BoostDialog::OnUseClicked(BoostBagItem* item) {
    // The entry is passed as a shared pointer by value, so it outlives a refill of the bag that
    // gives this row another entry during the call.
    if (boostMgr) boostMgr->UseBoost(item->bagVo);
}
