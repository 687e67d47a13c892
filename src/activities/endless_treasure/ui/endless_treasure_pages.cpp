// The endless treasure's tab in the pack shop, with its chain of boxes, and its entry in the side
// bar while a window runs.

#include <vector>

#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "activities/ui/activity_side_bar.h"
#include "config/activity_tables.h"
#include "engine/animation/tween.h"
#include "rewards/reward_data.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/common_event.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/offers/ui/coming_soon_prompt.h"
#include "shop/packs/pack_func_type.h"
#include "shop/packs/ui/pack_tab_page.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

namespace {

constexpr float kShrinkSeconds = 0.2f;
constexpr float kMoveSeconds = 0.2f;
// Slightly shorter than one move (0.18 s against 0.2 s), so each box sets off just before the one
// ahead of it has arrived.
constexpr float kMoveStagger = 0.2f * 0.9f;
constexpr const char* kBoxOpenSound = "treasure_open";

// Reads the global pointer at each call, so the lambdas registered below find the manager when
// they run, not when they are registered. It must exist by then.
ActivityEndlessTreasureMgr& Treasure() {
    return *Game::activityEndlessTreasureMgr;
}

// Uses the same conditions as the manager's Grant, so the rewards shown and flown match those
// paid. Change the two together.
RewardList RewardsOf(const ActivityEndlessTreasureRewardCfg& row) {
    RewardList rewards;
    if (row.rewardDiamon > 0) rewards.emplace_back(PropType::Diamond, double(row.rewardDiamon));
    if (row.rewardPropId != 0) rewards.emplace_back(row.rewardPropId, double(row.rewardNum));
    return rewards;
}

}  // namespace

REGISTER_PACK_TAB({.type = PackFuncType::EndlessTreasure,
                   .order = 80,
                   .page = "ActivityEndlessTreasureDialog",
                   .icon = "chest",
                   .text = "activity_endless_name",
                   .isShown = [] { return Treasure().IsCanShowEntry(true); },
                   .timeLeft =
                       [] {
                           // Between windows the manager already holds the coming one, and its
                           // left time would count to that window's end; hence the 0 while
                           // inactive.
                           return Treasure().IsActive() ? Treasure().ActivityLeftTimeInSeconds()
                                                        : 0;
                       }});

/// One box of the chain: what it holds, and the one way it opens. Only the first is unlocked.
class EndlessTreasureItem : public Component {
public:
    void Init(int rewardCfgId, bool isLocked) {
        rewardId = rewardCfgId;
        const ActivityEndlessTreasureRewardCfg* row =
            ActivityEndlessTreasureMgr::RewardRow(rewardId);
        // Also brings back a box that was hidden earlier because the chain was too short to fill
        // its place.
        SetActive(row != nullptr);
        if (!row) return;
        const std::string& kind = row->collectType;
        const bool isAd = kind == ActivityEndlessTreasureMgr::CollectAd;
        const bool isBuy = kind == ActivityEndlessTreasureMgr::CollectBuy;
        adSp->SetActive(isAd);
        paySp->SetActive(isBuy);
        // Free is whatever is neither advert nor purchase, the same fallback that OpenBox uses, so
        // the button shown agrees with what a tap does.
        freeSp->SetActive(!isAd && !isBuy);
        adBtn->SetActive(isAd);
        buyBtn->SetActive(isBuy);
        freeBtn->SetActive(!isAd && !isBuy);
        if (isBuy) buyBtn->SetLabel(IAPMgr::PriceText(row->storeId, row->price));
        Layout::Fill<RewardItem>(*rewardsRow, RewardsOf(*row));
        SetUnlockState(isLocked);
    }

    // Kept apart from Init so that a box moving up to the front can be unlocked without rebuilding
    // its rewards and buttons.
    void SetUnlockState(bool isLocked) {
        lockGo->SetActive(isLocked);
        videoIcon->SetActive(!isLocked);
    }

    int RewardId() const { return rewardId; }

private:
    void TryOpen() {
        // The buttons of a locked box still take taps, and this turns them into a hint. The check
        // is made against the chain, not the lock picture, so it holds during the move animation
        // too.
        if (!Treasure().IsOpenBox(rewardId)) {
            TipMgr::Show(Localization::Get("activity_endless_unlock_tiop"));
            return;
        }
        // The answer can be ignored, as the box was found open just above.
        Treasure().OpenBox(
            this, rewardId,
            [handle = Handle<Node>(GetNode())](const ActivityEndlessTreasureRewardCfg& row) {
                if (Node* from = handle.Get()) RewardFlyMgr::FlyRewards(RewardsOf(row), *from);
                AudioMgr::PlaySound(kBoxOpenSound);
            });
    }

    HANDLER(OnFreeClicked);
    HANDLER(OnAdClicked);
    HANDLER(OnBuyClicked);

    Bound<Node> freeSp{this, "freeSp"};
    Bound<Node> adSp{this, "adSp"};
    Bound<Node> paySp{this, "paySp"};
    Bound<Node> freeBtn{this, "freeBtn"};
    Bound<Node> adBtn{this, "adBtn"};
    Bound<ScaleButton> buyBtn{this, "buyBtn"};
    Bound<Node> videoIcon{this, "videoIcon"};
    Bound<Node> lockGo{this, "lockGo"};
    Bound<Node> rewardsRow{this, "rewardsRow"};
    // Stays 0 until Init has run; OnCollected also uses 0 to stand for an empty chain.
    int rewardId = 0;
};

// The three buttons share one path, since the way of opening is chosen from the row's collectType
// and not from the button tapped.
void EndlessTreasureItem::OnFreeClicked() {
    TryOpen();
}
void EndlessTreasureItem::OnAdClicked() {
    TryOpen();
}
void EndlessTreasureItem::OnBuyClicked() {
    TryOpen();
}

/// The chain as a tab of the pack shop: the first boxes, the time the window has left, and what
/// comes next once it is over.
class ActivityEndlessTreasureDialog : public PackTabPage {
public:
    void Refresh() override {
        if (items.empty()) {
            // The places of the boxes, once the layout has put them there.
            Layout::Rebuild(*GetNode());
            // Read once only. OnCollected later reorders this list and the sibling order
            // differently, so reading the children again would not give the order of the chain.
            items = slotsRoot->GetAllInChildren<EndlessTreasureItem>();
            for (EndlessTreasureItem* item : items) {
                indexPoses.push_back(item->GetNode()->LocalPosition());
            }
        }
        // Refresh can run again on a page that is already subscribed; without this each event
        // would be handled twice.
        events.Clear();
        events.On(Treasure(), ActivityEndlessTreasureMgr::Event::RewardCollected, this,
                  &ActivityEndlessTreasureDialog::OnCollected);
        for (auto key : {ActivityEndlessTreasureMgr::Event::ActivityStarted,
                         ActivityEndlessTreasureMgr::Event::ActivityEnded}) {
            events.On(Treasure(), key, this, &ActivityEndlessTreasureDialog::ShowChain);
        }
        ShowChain();
    }

    // Collections made while the page is hidden are not animated; the next Refresh subscribes
    // again and redraws the whole chain.
    void Hide() override {
        events.Clear();
        PackTabPage::Hide();
    }

    void TickPerSecond() override {
        textTime->SetText(Treasure().IsActive()
                              ? Tools::ToTimeDH(Treasure().ActivityLeftTimeInSeconds())
                              : Localization::Get("common_activity_end"));
    }

private:
    // Redraws everything from the manager's state, whatever an animation was doing. Tweens are
    // stopped first, or a running one would go on overwriting the scale and place set here.
    void ShowChain() {
        for (size_t i = 0; i < items.size(); ++i) {
            Node* node = items[i]->GetNode();
            Tweens::Kill(node);
            node->SetScale(Vec2{1, 1});
            node->SetLocalPosition(indexPoses[i]);
        }
        const std::vector<int>& ids = Treasure().RewardIds();
        for (size_t i = 0; i < items.size(); ++i) {
            // With four places and three ids left, places 0 to 2 are filled, only place 0 is
            // unlocked, and place 3 is hidden.
            if (i < ids.size()) {
                items[i]->Init(ids[i], i > 0);
            } else {
                items[i]->SetActive(false);
            }
        }
        const bool isOpen = Treasure().IsActive();
        openGo->SetActive(isOpen);
        // An empty chain counts as finished only while the window runs; outside it the coming-soon
        // prompt takes over.
        doneGo->SetActive(isOpen && ids.empty());
        if (isOpen) {
            comingSoonPrompt->Hide();
        } else {
            comingSoonPrompt->Show(Treasure().GetComingSoonInfo());
        }
        // Sets the time text at once instead of leaving the old one until the next second.
        TickPerSecond();
    }

    /// The opened box shrinks away, the others move up one place, and it comes back at the end
    /// of the row as the next box of the chain.
    void OnCollected() {
        if (items.empty()) return;
        EndlessTreasureItem* first = items.front();
        // The order changes at once, before any animation: A, B, C, D becomes B, C, D, A. A
        // further collection then finds the right box in front, even while this one is still
        // shrinking.
        std::rotate(items.begin(), items.begin() + 1, items.end());
        Node* firstNode = first->GetNode();
        Tweens::Kill(firstNode);
        Tweens::Scale(firstNode, 0, kShrinkSeconds).OnComplete([this, first] {
            Node* node = first->GetNode();
            node->SetSiblingIndex(0);
            // Moved while scaled to nothing, so the jump to the last place is not seen.
            node->SetLocalPosition(indexPoses.back());
            const std::vector<int>& ids = Treasure().RewardIds();
            const size_t last = items.size() - 1;
            // The chain has already lost the opened id. With four places, five ids left put ids[3]
            // in the last one, while three ids left have nothing for it and the box is hidden.
            if (ids.size() > last) {
                first->Init(ids[last], true);
            } else {
                first->SetActive(false);
            }
            // Comes after the Init above, which locks its box. The front box is unlocked only if
            // it shows the id now at the head of the chain.
            if (items.front()->RewardId() == (ids.empty() ? 0 : ids.front())) {
                items.front()->SetUnlockState(false);
            }
            doneGo->SetActive(ids.empty());
            // The box at index i moves to place i, starting after (i + 1) * 0.18 s. With four
            // boxes the moves start at 0.18, 0.36 and 0.54 s, and the last ends at 0.74 s.
            for (size_t i = 0; i + 1 < items.size(); ++i) {
                Node* moving = items[i]->GetNode();
                Tweens::NewSequence(moving)
                    .AppendInterval(float(i + 1) * kMoveStagger)
                    .Append(Tweens::Move(moving, indexPoses[i], kMoveSeconds))
                    .AppendCallback([this, i, node] {
                        // True only for the last box to move, index 2 of four; the reused box
                        // grows back once that move has freed the last place.
                        if (i + 2 == items.size()) Tweens::Scale(node, 1, kShrinkSeconds);
                    });
            }
        });
    }

    Bound<Node> slotsRoot{this, "slotsRoot"};
    Bound<Node> openGo{this, "openGo"};
    Bound<Node> doneGo{this, "doneGo"};
    Bound<Text> textTime{this, "textLeftTime"};
    Bound<ComingSoonPrompt> comingSoonPrompt{this, "comingSoonPrompt"};
    std::vector<EndlessTreasureItem*> items;
    // Belongs to the places and not to the boxes: it keeps its order while items is rotated.
    std::vector<Vec2> indexPoses;
    Subscriptions events;
};

/// The side bar's way into the chain while its window is open, with the time left.
class EndlessTreasureEntry : public ActivityTimedEntry {
public:
    void OnCreate() override {
        Treasure().On(CommonEvent::Countdonw, this, &EndlessTreasureEntry::Refresh);
        for (auto key : {ActivityEndlessTreasureMgr::Event::ActivityStarted,
                         ActivityEndlessTreasureMgr::Event::ActivityEnded}) {
            // These subscriptions last until OnDestroy and not just while the entry is visible,
            // since ActivityStarted has to bring a hidden entry back.
            Treasure().On(key, this, &EndlessTreasureEntry::Refresh);
        }
        Refresh();
    }
    // The manager must not be left with handlers that point to a destroyed entry.
    void OnDestroy() override { Treasure().OffOwner(this); }

    // Counted as shown only if the window is running at the moment the entry is enabled.
    void OnEnable() override {
        if (Treasure().IsActive()) {
            EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", "EndlessTreasure");
        }
    }

private:
    void Refresh() {
        const bool isOpen = Treasure().IsActive();
        SetActive(isOpen);
        if (!isOpen) return;
        const int64_t left = Treasure().ActivityLeftTimeInSeconds();
        // The active flag falls only at the manager's next Tick, so the time left can reach 0 or
        // below while the entry is still up; the name is shown then instead of a spent countdown.
        textTime->SetText(left < 1 ? Localization::Get("activity_endless_name")
                                   : Tools::FormatTimeDayMinuteSecDesc(left));
        // The dot needs a box left to collect and lasts until the first tap. That tap is
        // remembered by this object alone and is not saved.
        objRedPoint->SetActive(isFirst && !Treasure().RewardIds().empty());
    }

    HANDLER(OnEnterClicked);

    bool isFirst = true;
};

void EndlessTreasureEntry::OnEnterClicked() {
    isFirst = false;
    // Hidden here directly, because Refresh would do it only at the next event.
    objRedPoint->SetActive(false);
    PackTabs::Open(PackFuncType::EndlessTreasure);
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "EndlessTreasure");
}

REGISTER_COMPONENT(EndlessTreasureItem);
REGISTER_COMPONENT(ActivityEndlessTreasureDialog);
REGISTER_COMPONENT(EndlessTreasureEntry);

namespace {

/// Below the mini-games: the activities that a player plays daily keep the top of the bar.
constexpr int kEndlessTreasureOrder = 85;

}  // namespace

ACTIVITY_SIDE_ENTRY(EndlessTreasure, {.order = kEndlessTreasureOrder,
                                      .layout = "UI/ActivityEndlessTreature/EndlessTreasureEntry",
                                      .running = ActivitySideRegistration::Always,
                                      .watch = [] {
                                          // The list is built when watch is called, so the manager
                                          // pointer is read at that time and not during static
                                          // registration.
                                          return ActivitySideRegistration::Watches{
                                              {Game::activityEndlessTreasureMgr,
                                               ActivityEndlessTreasureMgr::Event::ActivityStarted},
                                              {Game::activityEndlessTreasureMgr,
                                               ActivityEndlessTreasureMgr::Event::ActivityEnded}};
                                      }});
