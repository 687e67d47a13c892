// The seven-day login's entry in the side bar, its dialog, its day rows and their rewards.

#include <fmt/format.h>

#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/seven_login/activity_seven_login_vo.h"
#include "activities/seven_login/ui/activity_seven_login_dialog.h"
#include "activities/ui/activity_side_bar.h"
#include "cards/card.h"
#include "cards/card_vo.h"
#include "cards/global.h"
#include "cards/ui/card_detail_dialog.h"
#include "config/activity_tables.h"
#include "rewards/prop_type.h"
#include "rewards/ui/claimable_reward_cell.h"
#include "rewards/ui/prop_item.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

namespace {

// The call that fills this constant is what matters: it puts the product on offer during static
// initialisation, before any page here is created. It can therefore rest only on the manager's
// constants, not on objects reached through Game.
const bool kAdvancedTrackOffered = IAPMgr::OfferConsumable({ActivitySevenLoginMgr::DefualtProductId,
                                                            "ActivitySevenLoginDialog_title",
                                                            ActivitySevenLoginMgr::DefualtPrice});

// Dereferences without a check, so the manager must exist before any component or page here is
// created.
ActivitySevenLoginMgr& Mgr() {
    return *Game::activitySevenLoginMgr;
}

/// A captain is shown as they can become: at their highest star and level.
void ShowCardPreview(int cardId) {
    // The preview is built from the card id alone, so it also works for a captain the player does
    // not own.
    auto vo = CardVo::Make(cardId, Global::GetCardMaxStarById(cardId), ConstDefine::CardMaxLevel);
    auto* dialog = UIPage::ShowPage<CardDetailDialog>(std::make_shared<Card>(vo, false));
    if (!dialog) return;
    dialog->OnlyShowInfo();
    dialog->SetCardIconGrayState(false);
}

}  // namespace

// --- the side bar's entry -------------------------------------------------------------------

class ActivitySevenLoginEntry : public ActivityTimedEntry {
public:
    // The manager may have raised its events before this entry was created, so both handlers also
    // run once by hand. Without that the entry would keep its layout's look until the next
    // countdown.
    void OnCreate() override {
        Mgr().On(ActivitySevenLoginMgr::Event::StartActivity, this,
                 &ActivitySevenLoginEntry::CheckShow);
        Mgr().On(ActivitySevenLoginMgr::Event::EndActivity, this,
                 &ActivitySevenLoginEntry::CheckShow);
        Mgr().On(ActivitySevenLoginMgr::Event::Countdown, this,
                 &ActivitySevenLoginEntry::EventEndCountdown);
        CheckShow();
        EventEndCountdown();
    }
    // The handlers are registered with this entry as owner. They must go with it, or the manager
    // would call into a destroyed component.
    void OnDestroy() override { Mgr().OffOwner(this); }

private:
    void CheckShow() { SetActive(Mgr().HasActivity()); }

    void EventEndCountdown() {
        if (!Mgr().HasActivity()) {
            SetActive(false);
            return;
        }
        const int64_t left = Mgr().GetCountdonw();
        // The second argument turns true when less than a second is left: 1 gives false, 0 gives
        // true.
        ShowCountdown(left, left < 1);
        objRedPoint->SetActive(Mgr().IsCanClaimReward());
        SetActive(true);
        // This method runs at every countdown event, so the showing is logged through the
        // once-only call.
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type",
                                        ActivitySevenLoginMgr::FromKey);
    }

    HANDLER(OnEntryClicked);

    Bound<Text> textName{this, "textName"};
};

void ActivitySevenLoginEntry::OnEntryClicked() {
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type",
                                    ActivitySevenLoginMgr::FromKey);
    UIPage::ShowPage<ActivitySevenLoginDialog>();
}

REGISTER_COMPONENT(ActivitySevenLoginEntry);

// The registration itself is unconditional. Whether the player sees the entry is decided by
// CheckShow and EventEndCountdown, which hide it while no activity runs.
ACTIVITY_SIDE_ENTRY(SevenLogin, {.order = ActivitySideEntry::kSevenLogin,
                                 .layout = "UI/ActivitySevenLogin/ActivitySevenLoginEntry",
                                 .running = ActivitySideRegistration::Always});

// --- one reward -----------------------------------------------------------------------------

/// One reward of a day: locked, ready (it pulses) or claimed.
class ActivitySevenLoginRewardItem : public ClaimableRewardCell {
public:
    // Keeps the address of the data, not a copy, so that RefreshStatus can read the live status
    // later. The data must outlive the cell or be replaced by another Init.
    void Init(ActivitySevenLoginRewardData& data) {
        loginRewardData = &data;
        const RewardData& reward = data.rewardData;
        textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
        propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
        RefreshStatus();
    }

    // ShowState has to come first, because the red dot is derived from State() afterwards. Before
    // Init there is no data and the cell is left as it is.
    void RefreshStatus() override {
        if (!loginRewardData) return;
        ShowState(loginRewardData->GetRewardStatus());
        redPoint->SetActive(State() == RewardState::CanCollect);
    }

private:
    // A cell without data answers false, the same as a claim that was refused.
    bool Claim() override { return loginRewardData && loginRewardData->ClaimReward(); }

    void ShowInfo() override {
        if (!loginRewardData) return;
        const RewardData& reward = loginRewardData->rewardData;
        // For a card the reward's param is the card id, which opens the captain's preview. Other
        // kinds keep the base cell's own info.
        if (reward.propType == PropType::Card) {
            ShowCardPreview(reward.param);
        } else {
            ClaimableRewardCell::ShowInfo();
        }
    }

    Bound<Node> redPoint{this, "redPoint"};

    ActivitySevenLoginRewardData* loginRewardData = nullptr;
};

REGISTER_COMPONENT(ActivitySevenLoginRewardItem);

// --- one day --------------------------------------------------------------------------------

/// A day: its place on the line of days, its free reward and its two bought ones.
class ActivitySevenLoginGroupItem : public Component {
public:
    void OnCreate() override {
        // The layout's width is kept once, because ResetShow halves it for the last day. Halving
        // the current width instead would shrink the line at each refresh: 120, 60, 30.
        initImgLineProgressBgRtWidth = imgLineProgressBgRt->GetNode()->Size().x;
    }

    void Init(ActivitySevenLoginData& data) {
        // The dialog hides all rows before it fills them, so a row that gets a day must show
        // itself again.
        SetActive(true);
        loginData = &data;
        textDay->SetText(std::to_string(data.Day()));
        ResetShow();
    }

    // Works everything out afresh from the day's data and the manager's login day, so it can be
    // repeated after any event. Rows that were never given a day return at once.
    void ResetShow() {
        if (!loginData) return;
        const int day = loginData->Day();
        const int loginDay = Mgr().LoginDay();
        const auto normal = loginData->GetNormalLoginRewardDatas();
        const auto advanced = loginData->GetAdvLoginRewardDatas();
        // The cells keep the address of the reward objects, not of these local vectors, so the
        // vectors may go at the end of the call. The free track fills one cell and the bought
        // track two.
        InitRewardItem(*loginRewardItem, normal, 0);
        InitRewardItem(*loginRewardItem1, advanced, 0);
        InitRewardItem(*loginRewardItem2, advanced, 1);

        // With login day 3, days 1 to 3 are reached, day 4 gets bg1 and the button to add a day,
        // and day 5 onwards gets bg2.
        const bool isReached = loginDay >= day;
        reachedGo->SetActive(isReached);
        imgLineProgressGo->SetActive(isReached);
        bg3Go->SetActive(isReached);
        // Lit only when the following day is reached too: at login day 3 that holds for days 1 and
        // 2, but not for day 3.
        nextSegmentGo->SetActive(loginDay >= day + 1);
        bg1Go->SetActive(day == loginDay + 1);
        // Reads back what the line above has just set, so the order matters. Together with bg3Go
        // this leaves exactly one of the three backgrounds on.
        bg2Go->SetActive(loginDay < day && !bg1Go->IsActiveSelf());
        btnAddLoginGO->SetActive(bg1Go->IsActiveSelf());
        // The last day has no next one to lead to.
        const bool isLast = day == int(Mgr().SevenLoginDatas().size());
        // Both cases start from the stored width, so a row that is the last day at one refresh and
        // not at the next gets its full line back.
        imgLineProgressBgRt->GetNode()->SetWidth(isLast ? initImgLineProgressBgRtWidth / 2
                                                        : initImgLineProgressBgRtWidth);
    }

    // A row without data answers 0, which no day counted from 1 can match.
    int Day() const { return loginData ? loginData->Day() : 0; }

private:
    // A day with fewer rewards hides the spare cell instead of reading past the end: one bought
    // reward fills loginRewardItem1 and hides loginRewardItem2.
    static void InitRewardItem(ActivitySevenLoginRewardItem& item,
                               const std::vector<ActivitySevenLoginRewardData*>& datas,
                               size_t index) {
        item.GetNode()->SetActive(index < datas.size());
        if (index < datas.size()) item.Init(*datas[index]);
    }

    HANDLER(OnClickedAddLogin);

    Bound<Image> imgLineProgressBgRt{this, "imgLineProgressBgRt"};
    Bound<Node> imgLineProgressGo{this, "imgLineProgressGo"};
    Bound<Node> nextSegmentGo{this, "nextSegmentGo"};
    Bound<Node> reachedGo{this, "reachedGo"};
    Bound<Node> bg1Go{this, "bg1Go"};
    Bound<Node> bg2Go{this, "bg2Go"};
    Bound<Node> bg3Go{this, "bg3Go"};
    Bound<Node> btnAddLoginGO{this, "btnAddLoginGO"};
    Bound<Text> textDay{this, "textDay"};
    Bound<Price> textAddCost{this, "textAddCost"};
    Bound<ActivitySevenLoginRewardItem> loginRewardItem{this, "loginRewardItem"};
    Bound<ActivitySevenLoginRewardItem> loginRewardItem1{this, "loginRewardItem1"};
    Bound<ActivitySevenLoginRewardItem> loginRewardItem2{this, "loginRewardItem2"};

    // Points at the manager's data and is not owned; null until the first Init.
    ActivitySevenLoginData* loginData = nullptr;
    float initImgLineProgressBgRtWidth = 0;

    // The dialog writes textAddCost itself when it fills the rows.
    friend class ActivitySevenLoginDialog;
};

void ActivitySevenLoginGroupItem::OnClickedAddLogin() {
    const int cost = Mgr().GetDayDiamondCost();
    // A cost of zero or less stops here without a prompt. When the diamonds fall short, the check
    // shows its own tip and the prompt is not opened either.
    if (cost <= 0 || !Game::user->IsDiamondEnoughAutoShowEnoughtTip(cost)) return;
    // The payment happens only in the callback. It captures nothing, so it does not depend on this
    // row still being there when the player answers.
    PromptDialog::ShowTip(Localization::Format("common_cost_diamon", cost), [] {
        if (Mgr().PayForLoginDay()) AudioMgr::PlaySound(SoundDefine::DayClaimed);
    });
}

REGISTER_COMPONENT(ActivitySevenLoginGroupItem);

// --- the dialog -----------------------------------------------------------------------------

REGISTER_COMPONENT(ActivitySevenLoginDialog);

void ActivitySevenLoginDialog::OnCreate() {
    UIPage::OnCreate();
    // The rows are collected in the order of the children, and Refresh gives the first row the
    // first day, so that order has to follow the days. Children without the component are skipped.
    for (Node* child : contenGo->Children()) {
        if (auto* item = child->Get<ActivitySevenLoginGroupItem>()) items.push_back(item);
    }
    textTimeDsec->SetText(Localization::Get("end_time") + ": ");
}

void ActivitySevenLoginDialog::Refresh() {
    // Hiding all rows first keeps surplus ones out of sight: with seven rows and five days, the
    // last two stay hidden.
    for (auto* item : items) item->SetActive(false);
    auto& days = Mgr().SevenLoginDatas();
    for (size_t i = 0; i < items.size() && i < days.size(); ++i) {
        items[i]->Init(*days[i]);
        items[i]->textAddCost->Show(PropType::Diamond, Mgr().GetDayDiamondCost());
    }
    // Refresh may run again on the same page. Without this, each run would add a second set of
    // handlers.
    events.Clear();
    events.On(Mgr(), ActivitySevenLoginMgr::Event::LoginDayChange, this,
              &ActivitySevenLoginDialog::EventLoginDayChange);
    events.On(Mgr(), ActivitySevenLoginMgr::Event::AdvRewardStateChange, this,
              &ActivitySevenLoginDialog::EventAdvRewardStateChange);
    events.On(Mgr(), ActivitySevenLoginMgr::Event::Countdown, this,
              &ActivitySevenLoginDialog::EventCountdown);
    events.On(Mgr(), ActivitySevenLoginMgr::Event::EndActivity, this,
              &ActivitySevenLoginDialog::EventEndActivity);
    textDay->SetText(std::to_string(Mgr().LoginDay()));
    textPrice->SetText(IAPMgr::DollarText(Mgr().GetPrice()));
    ResetAdvBtnShow();
    // Called by hand so that the time is right at once and does not wait for the next countdown
    // event.
    EventCountdown();
}

void ActivitySevenLoginDialog::Hide() {
    UIPage::Hide();
    // A hidden page must not go on reacting to the manager; Refresh subscribes again when the page
    // is next shown.
    events.Clear();
}

// Searches by the day each row holds, not by its position, and returns null when none matches.
ActivitySevenLoginGroupItem* ActivitySevenLoginDialog::GetItem(int day) const {
    for (auto* item : items) {
        if (item->Day() == day) return item;
    }
    return nullptr;
}

void ActivitySevenLoginDialog::ResetAdvBtnShow() {
    const bool isBought = Mgr().IsBuyAdv();
    btnBuyAdv->SetInteractableWithGray(!isBought);
    btnGreenBuyGo->SetActive(!isBought);
    boughtGo->SetActive(isBought);
}

void ActivitySevenLoginDialog::EventCountdown() {
    const int64_t left = Mgr().GetCountdonw();
    timeGo->SetActive(left >= 1);
    if (left >= 1) textTime->SetText(Tools::FormatTimeDayMinuteSecDesc(left));
    // Follows the state set above, so the time and the notice of the end are never shown together:
    // with 0 seconds left only the notice is on.
    textActivityEnd->SetActive(!timeGo->IsActiveSelf());
}

void ActivitySevenLoginDialog::EventLoginDayChange() {
    textDay->SetText(std::to_string(Mgr().LoginDay()));
    for (auto* item : items) item->ResetShow();
}

// ResetShow initialises the reward cells again, which makes each of them read its new status.
void ActivitySevenLoginDialog::EventAdvRewardStateChange() {
    ResetAdvBtnShow();
    for (auto* item : items) item->ResetShow();
}

void ActivitySevenLoginDialog::EventEndActivity() {
    // Set before the tip is shown. The same callback is passed twice, so whichever of the two the
    // tip runs, the page closes.
    PromptDialog::isShowCancelBtn = false;
    const auto close = [] { UIPage::ClosePage<ActivitySevenLoginDialog>(); };
    PromptDialog::ShowTip(Localization::Get("common_activity_end"), close, close);
}

void ActivitySevenLoginDialog::OnClickedInfo() {
    FuncDetailsDialog::Show(Localization::Get("event_dailyReward_name"),
                            Localization::Get("event_dailyReward_help"));
}

void ActivitySevenLoginDialog::OnBuyClicked() {
    // Nothing on the page changes here; the button and the rows follow when AdvRewardStateChange
    // arrives.
    Mgr().PurchaseAdv();
}
