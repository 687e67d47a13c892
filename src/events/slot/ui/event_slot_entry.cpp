// The casino's sign in the home screen's side bar, and its door: what it is and pays while it
// runs, and what was reached, with the reward of the player's place, once it has closed.

#include "engine/widgets/recycling_list.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/ui/event_side_entry.h"
#include "rewards/ui/reward_item.h"
#include "rewards/ui/show_rewards_dialog.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

namespace {

constexpr int kEventEntryOrder = 6;  // above every activity, just below the fair's sign
constexpr int kDescLines = 4;

/// The sign of the events that have no sign of their own: today the casino alone.
class EventEntry : public EventSideEntry {
    const char* DoorPage() const override { return "EventSlotEntryDialog"; }
    const char* AnalyticsType() const override { return "event_slot"; }
};

/// The casino's door.
class EventSlotEntryDialog : public UIPage {
public:
    void Active() override {
        UIPage::Active();
        eventBase = Data<Handle<EventBase>>();
        if (!eventBase) return ClosePage(this);
        EventBase& event = *eventBase;
        const bool isEnded = event.IsEnded();
        nameText->SetText(isEnded ? Localization::Get("event_reward_title") : event.GetName());
        std::vector<std::string> lines = event.GetDes();
        lines.resize(std::min<size_t>(lines.size(), kDescLines));
        Layout::Fill<Text>(*desTexts, lines,
                           [](Text& text, const std::string& line) { text.SetText(line); });
        TickPerSecond();

        RewardList milestones;
        for (const auto& milestone : event.EventMileStoneDatas()) {
            RewardData reward = milestone.GetReward();
            if (isEnded) {
                reward.SetState(milestone.IsFinished() ? RewardState::Collected
                                                       : RewardState::Unlocked);
            }
            milestones.push_back(reward);
        }
        // While it runs, the grandest prize comes first.
        if (!isEnded) std::ranges::reverse(milestones);
        // Once it has ended, a reached milestone is ticked: the claim below pays it.
        normalRewardsList->Fill<CollectRewardItem>(milestones);

        const RewardList rankRewards =
            event.GetRankRewards(isEnded ? static_cast<int32_t>(event.MyRank()) : 1);
        Layout::Fill<RewardItem>(*rankRewardsItem, rankRewards);
        noRewardGo->SetActive(isEnded && rankRewards.empty());
        enterBtnGo->SetActive(!isEnded);
        claimBtnGo->SetActive(isEnded);
        rankBtnGo->SetActive(isEnded);
        rankRewardLText->SetText(Localization::Get(isEnded ? "event_leaderboard_reward"
                                                           : "event_leaderboard_rank1_reward"));
    }

    void TickPerSecond() override {
        if (!eventBase) return;
        const int64_t countdown = eventBase->GetEndCountdown();
        timerText->SetText(countdown < 1 ? Localization::Get("common_activity_end")
                                         : Tools::FormatTime(countdown, false));
    }

private:
    HANDLER(OnEntryClicked);
    HANDLER(OnClaimClicked);
    HANDLER(OnRankClicked);

    Bound<RecyclingList> normalRewardsList{this, "normalRewardsList"};
    Bound<Node> rankRewardsItem{this, "rankRewardsItem"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Node> desTexts{this, "desTexts"};
    Bound<Text> timerText{this, "timerText"};
    Bound<Node> enterBtnGo{this, "enterBtnGo"};
    Bound<Node> claimBtnGo{this, "claimBtnGo"};
    Bound<Node> noRewardGo{this, "noRewardGo"};
    Bound<Node> rankBtnGo{this, "rankBtnGo"};
    Bound<Text> rankRewardLText{this, "rankRewardLText"};
    Handle<EventBase> eventBase;
};

void EventSlotEntryDialog::OnEntryClicked() {
    if (!eventBase) return;
    const std::string id = eventBase->GetId();
    ClosePage(this);
    Game::eventMgr->GotoEvent(id);
}

void EventSlotEntryDialog::OnClaimClicked() {
    if (!eventBase) return;
    // From the event's own lists, milestones and place alike, however few cells show them.
    const RewardList granted = eventBase->ClaimEndRewards();
    ClosePage(this);
    ShowRewardsDialog::ShowRewards(granted);
}

void EventSlotEntryDialog::OnRankClicked() {
    if (eventBase) ShowPage("EventRankPage", eventBase);
}

}  // namespace

REGISTER_COMPONENT(EventEntry);
REGISTER_COMPONENT(EventSlotEntryDialog);
ACTIVITY_SIDE_ENTRY(EventSlot,
                    {.order = kEventEntryOrder,
                     .layout = "UI/Event/EventSlotEntry",
                     .running = [] { return EventSideEntry::Running(ConstDefine::EventSlot); },
                     .watch = EventSideEntry::Changes});
