/*
 * Shows the strip of milestone progress on the task page, its row of dots and the banner for a
 * passed milestone. The view listens to the event: coins move the bar alone, while a progress
 * change also animates the prize, updates the dots and may call onMilestonePassed, through which
 * the page shows the banner. Show must run before the strip reacts to anything, as it takes the
 * event and records the starting index. Hide ends the subscriptions.
 */
#include "events/ui/event_milestone_view.h"

#include "engine/animation/particles.h"
#include "events/event_base.h"
#include "events/event_guide_mgr.h"
#include "events/event_mgr.h"
#include "events/event_vo.h"
#include "rewards/ui/prop_item.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"

REGISTER_COMPONENT(EventMilestoneDots);
REGISTER_COMPONENT(EventMilestoneView);
REGISTER_COMPONENT(EventMilestoneFinishItem);

namespace {

constexpr float kBarSeconds = 0.3f;
constexpr float kIconDelay = 0.3f;
constexpr float kIconShrinkSeconds = 0.2f;
constexpr float kIconPause = 0.05f;
constexpr float kIconGrowSeconds = 0.2f;

// The values are child positions: each dot holds its looks in this order, and Refresh activates
// the child whose position equals the state.
enum DotState { kPassed, kCurrent, kAhead };

/// The basic milestone at the event's index; none for an empty track.
const EventMileStoneData* CurrentMilestone(const EventBase& event) {
    const int index = event.GetMileStoneIndex();
    const auto& track = event.EventMileStoneDatas();
    return index >= 0 && index < static_cast<int>(track.size()) ? &track[index] : nullptr;
}

}  // namespace

// The dots

void EventMilestoneDots::ShowCount(int count) {
    Node* dots = GetNode();
    // Dots are not created here, so a track longer than the children available shows just as many
    // dots as there are.
    for (int i = 0; i < dots->ChildCount(); ++i) dots->Child(i)->SetActive(i < count);
}

void EventMilestoneDots::Refresh(int index, bool isAllFinished) {
    Node* dots = GetNode();
    for (int i = 0; i < dots->ChildCount(); ++i) {
        // With index 2 of 5, dots 0 and 1 are passed, 2 is current, 3 and 4 are ahead. When
        // everything is finished the index no longer matters and all are passed.
        const DotState state = isAllFinished || i < index ? kPassed
                               : i == index               ? kCurrent
                                                          : kAhead;
        Node* dot = dots->Child(i);
        for (int look = 0; look < dot->ChildCount(); ++look) {
            dot->Child(look)->SetActive(look == state);
        }
    }
}

// The strip

void EventMilestoneView::Show() {
    // Off during the first refresh, so that opening the page on the offer's milestone does not
    // bring up the purchase dialog. It is turned on again below, for changes that happen while the
    // strip is shown.
    isCanAutoShowMileRewardPage = false;
    events.Clear();
    eventBase = Handle<EventBase>(Game::eventMgr->GetCurEvent());
    if (!eventBase) return;
    EventBase& event = *eventBase;
    events.On(event, EventBase::Event::MileStoneProgressChange, this,
              &EventMilestoneView::EventMileStoneProgressChange);
    events.On(event, EventBase::Event::AddCoin, this, &EventMilestoneView::EventAddCoin);
    events.On(GuideMgr::Instance(), GuideMgr::Event::GuidePostEventMsg, this,
              &EventMilestoneView::EventGuidePostEventMsg);
    events.On(GuideMgr::Instance(), GuideMgr::Event::GuideClickedNextStep, this,
              &EventMilestoneView::EventGuideClickedNextStep);
    // The baseline for later changes: milestones passed before the strip was shown are not
    // announced.
    lastIndex = event.GetMileStoneIndex();
    wasFinished = event.IsFinishedAllMileStone();
    RefreshProgress(false);
    const bool isFinished = event.IsFinishedAllMileStone();
    btnFinishedGo->SetActive(isFinished);
    propItem->GetNode()->SetActive(!isFinished && CurrentMilestone(event));
    guideLight->SetActive(false);
    redNewReward->SetActive(false);
    isCanAutoShowMileRewardPage = true;
    objDots->ShowCount(static_cast<int>(event.EventMileStoneDatas().size()));
}

void EventMilestoneView::Hide() {
    events.Clear();
    // Ends the prize animation, whose callbacks use this view.
    Tweens::Kill(this);
}

void EventMilestoneView::EventMileStoneProgressChange() {
    RefreshProgress(true);
}

void EventMilestoneView::EventAddCoin() {
    // Coins alone leave the milestone as it is, so prize, dots and the offer are not touched.
    ResetProgress();
}

void EventMilestoneView::RefreshProgress(bool isChange) {
    if (!eventBase) return;
    const EventBase& event = *eventBase;
    const EventMileStoneData* milestone = CurrentMilestone(event);
    const bool isFinished = event.IsFinishedAllMileStone();
    textLevel->SetText(milestone ? std::to_string(event.GetMileStoneLevel()) : "");
    if (!milestone) {
        // An empty track shows neither progress nor a prize.
        propItem->GetNode()->SetActive(false);
        imgProgress->SetValue(0);
        textProgress->SetText("");
        objDots->Refresh(0, false);
        return;
    }
    // A copy, because the animation uses it half a second later, when the milestone may have moved
    // on.
    const RewardData reward = milestone->GetReward();
    Node* icon = propItem->GetNode();
    if (isChange) {
        Tweens::Kill(icon);
        const bool isPeach = event.GetEventType() == ConstDefine::EventPeach;
        // The old prize waits 0.3 s and shrinks for 0.2 s, is swapped while invisible, then grows
        // back after a 0.05 s pause: 0.75 s in all.
        Tweens::NewSequence(this)
            .AppendInterval(kIconDelay)
            .Append(Tweens::Scale(icon, 0, kIconShrinkSeconds))
            .AppendCallback([this, reward] { ShowReward(reward); })
            .AppendInterval(kIconPause)
            .Append(Tweens::Scale(icon, kPropScale, kIconGrowSeconds))
            .AppendCallback([this, isPeach] {
                // Checked when the callback runs, as the event can end during the animation.
                if (!eventBase) return;
                if (isPeach && !eventBase->IsFinishedAllMileStone()) redNewReward->SetActive(true);
            });
        if (isFinished) {
            btnFinishedGo->SetActive(true);
            icon->SetActive(false);
        }
        // Each milestone passed is announced, the last one too.
        const int index = event.GetMileStoneIndex();
        // The second condition catches the finish of the track even if the index does not grow
        // with it. The callback is optional.
        if ((index > lastIndex || (isFinished && !wasFinished)) && onMilestonePassed) {
            onMilestonePassed();
        }
        // Updated after the comparison, so the next change is measured from here and the same
        // milestone is not announced twice.
        lastIndex = index;
        wasFinished = isFinished;
    } else {
        ShowReward(reward);
        icon->SetScale(kPropScale);
    }
    lastRewardData = reward;
    ResetProgress();
    RefreshDots(event.GetMileStoneIndex());
}

void EventMilestoneView::ShowReward(const RewardData& reward) {
    propItem->InitPropItem(static_cast<int>(reward.propType), reward.param);
    propItem->SetPropNum(reward.propNum);
}

void EventMilestoneView::ResetProgress() {
    if (!eventBase) return;
    const EventMileStoneData* milestone = CurrentMilestone(*eventBase);
    if (!milestone) return;
    const BigDouble coin = eventBase->MileStoneCoin();
    const BigDouble& target = milestone->TargetCoin();
    textProgress->SetText(Tools::ToDisplayUnit(coin) + "/" + Tools::ToDisplayUnit(target));
    const float fill = std::clamp(static_cast<float>((coin / target).ToDouble()), 0.f, 1.f);
    Image* bar = imgProgress->FillImage();
    // A run still under way is stopped first, or two tweens would pull the same bar to different
    // fills.
    Tweens::Kill(bar);
    const Sequence run = Tweens::NewSequence(bar);
    // A new target runs the bar to full first, so that the milestone just passed is seen to fill.
    if (lastTargetCoin < target) {
        run.Append(Tweens::Fill(bar, 1, kBarSeconds)).AppendCallback([this] {
            imgProgress->SetValue(0);
        });
    }
    // With 30 coins of 100 the bar ends at 0.3; coins beyond the target stop at 1.
    run.Append(Tweens::Fill(bar, fill, kBarSeconds));
    lastTargetCoin = target;
}

void EventMilestoneView::RefreshDots(int index) {
    if (!eventBase) return;
    objDots->Refresh(index, eventBase->IsFinishedAllMileStone());
    // The offer is tied to one index and needs an advanced track that exists and is not yet
    // bought.
    if (index != kOfferIndex || !isCanAutoShowMileRewardPage) return;
    if (!eventBase->GetDataVo().isBuyAdv && eventBase->HasAdvMileStoneDatas()) {
        UIPage::ShowPage("EventMilestoneBuyDialog", eventBase);
    }
}

void EventMilestoneView::OnClickedReward() {
    // Opening the prizes counts as having seen the new one, so the red mark goes out.
    redNewReward->SetActive(false);
    if (eventBase) eventBase->CheckShowMilestoneRewardDialog();
}

void EventMilestoneView::OnClickedFinished() {
    OnClickedReward();
}

void EventMilestoneView::EventGuidePostEventMsg(const IEventParam* param) {
    const auto* step = param ? param->As<GuideStepData>() : nullptr;
    const EventGuideMgr* guide = eventBase ? eventBase->eventGuideMgr.get() : nullptr;
    // Lit for the steps the event's guide approves. A message without step data, or an event
    // without a guide, turns the light off.
    guideLight->SetActive(step && guide && guide->IsCanShowMilestoneGuideLight(step->descKey));
}

void EventMilestoneView::EventGuideClickedNextStep() {
    guideLight->SetActive(false);
}

// The banner

void EventMilestoneFinishItem::Show() {
    const EventBase* event = Game::eventMgr->GetCurEvent();
    // Needs a current event. The prize is that of the milestone just passed, while the dots show
    // the index already moved on.
    Drop(event->GetLastMileStoneReward());
    RefreshDots(event->GetMileStoneIndex());
}

void EventMilestoneFinishItem::RefreshDots(int index) {
    const EventBase* event = Game::eventMgr->GetCurEvent();
    // Set on each showing, because the number of milestones depends on the event.
    objDots->ShowCount(static_cast<int>(event->EventMileStoneDatas().size()));
    objDots->Refresh(index, event->IsFinishedAllMileStone());
}
