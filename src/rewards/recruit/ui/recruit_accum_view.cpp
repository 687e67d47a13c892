/*
 * Shows the milestones of the draw score while they run and lets their boxes be claimed. `Show`
 * subscribes to the shared milestone data, whose events then redraw the track, the score and the
 * time left until `Hide` drops them. A gained score flies as a label from the place kept in the
 * manager to the score, which wobbles on arrival. The boxes hold just an index and ask the shared
 * data for their state.
 */
#include "rewards/recruit/ui/recruit_accum_view.h"

#include "engine/animation/particles.h"
#include "engine/widgets/recycling_list.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "rewards/ui/show_rewards_dialog.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"

namespace {

RecruitAccum& Milestones() {
    return Game::recruitAccumMgr->GetRecruitAccum();
}

}  // namespace

/// One milestone: it glows when it can be claimed, and is ticked afterwards.
class RecruitAccumBoxItem : public Component {
public:
    // Sets both marks as well as the reward, so nothing remains of a milestone the cell showed
    // before.
    void UpdateItem(const RecruitAccumData& data) {
        index = data.index;
        textScore->SetText(std::to_string(data.score));
        reward->UpdateItem(data.rewardData);
        ResetShow();
    }

private:
    HANDLER(OnItemClicked);

    void ResetShow() {
        lightGo->SetActive(Milestones().IsCanClaimReward(index));
        okGo->SetActive(Milestones().IsClaimRewarded(index));
    }

    Bound<RewardItem> reward{this, "boxReward"};
    Bound<Text> textScore{this, "boxScore"};
    Bound<Node> lightGo{this, "boxLight"};
    Bound<Node> okGo{this, "boxClaimed"};

    int index = 0;
};
REGISTER_COMPONENT(RecruitAccumBoxItem);

void RecruitAccumBoxItem::OnItemClicked() {
    // A box that cannot be collected answers the tap with the details of its reward.
    if (!Milestones().Collect(index)) return reward->ShowInfoDialog();
    ShowRewardsDialog::ShowRewards({reward->GetReward()});
    ResetShow();
}

REGISTER_COMPONENT(RecruitAccumView);

void RecruitAccumView::Show(bool isScrollToValue) {
    Game::recruitAccumMgr->Init();
    if (!Game::recruitAccumMgr->HasActivity()) return Hide();

    using Event = RecruitAccum::Event;
    SetActive(true);
    // `Show` may run again while the view is open; without this each handler would be subscribed
    // twice.
    events.Clear();
    events.On(Milestones(), Event::StepChange, this, &RecruitAccumView::InitItems);
    events.On(Milestones(), Event::ScoreChange, this, &RecruitAccumView::InitItems);
    events.On(Milestones(), Event::ScoreIncreaseEffect, this,
              &RecruitAccumView::EventScoreIncreaseEffect);
    events.On(Milestones(), Event::RefreshCountDonw, this,
              &RecruitAccumView::EventRefreshCountDonw);
    EventRefreshCountDonw();
    InitItems();
    if (isScrollToValue) ScrollToNextBox();
    FadeInIfNew();
}

void RecruitAccumView::Hide() {
    events.Clear();
    SetActive(false);
}

void RecruitAccumView::InitItems() {
    const int score = Milestones().GetCurScore();
    trackList->Fill<RecruitAccumBoxItem>(Milestones().GetRecruitAccumDatas());
    textScore->SetText(std::to_string(score));
    imgProgress->SetFillAmount(Milestones().GetProgressByScore(score));
}

void RecruitAccumView::ScrollToNextBox() {
    // Lays the panel out first, because it may have been switched on and filled only a moment ago.
    // The track then goes to the first unclaimed box, claimable or not, and stays put if all are
    // claimed.
    Layout::Rebuild(*GetNode());
    for (const RecruitAccumData& box : Milestones().GetRecruitAccumDatas()) {
        if (!Milestones().IsClaimRewarded(box.index)) return trackList->ScrollToIndex(box.index);
    }
}

void RecruitAccumView::FadeInIfNew() {
    Node* panel = GetNode();
    Tweens::Kill(panel);
    // On the first show the panel waits unseen for 1.2 s, is opaque at 1.5 s and then bursts.
    // Later shows start at full alpha.
    panel->SetAlpha(Milestones().IsFirstShow() ? 0 : 1);
    if (!Milestones().IsFirstShow()) return;
    Tweens::Fade(panel, 1, 0.3f).SetDelay(1.2f).OnComplete([this] {
        Particles::Spawn(scoreGo, "burst");
    });
}

void RecruitAccumView::EventScoreIncreaseEffect() {
    RecruitAccumMgr& flight = *Game::recruitAccumMgr;
    // Takes the gain and leaves 0 behind, so it is shown once: a gain of 30 reads "+30" and is not
    // added to the next.
    gainText->SetText(fmt::format("+{}", std::exchange(flight.addScore, 0)));
    gainGo->SetActive(true);
    gainGo->SetWorldPosition(flight.scoreFlyStartPos);
    Tweens::Kill(gainGo);
    Tweens::MoveWorld(gainGo, GetScoreFlyTargetPos(), 0.8f).OnComplete([this] {
        gainGo->SetActive(false);
        PlayAddScoreEffect();
    });
}

void RecruitAccumView::EventRefreshCountDonw() {
    // The countdown event also ends the view: once the milestones are over, it hides and
    // unsubscribes.
    if (!Milestones().IsOngoing()) return Hide();
    textTime->SetText(Tools::FormatTime(Milestones().GetCountDonw()));
}

Vec2 RecruitAccumView::GetScoreFlyTargetPos() const {
    return RewardFlyMgr::PlaceOf(*scoreGo);
}

void RecruitAccumView::PlayAddScoreEffect() {
    BhvScalePingPong::ScaleJellyEffect(scoreGo);
}

void RecruitAccumView::OnInfoClicked() {
    FuncDetailsDialog::Show(
        Localization::Get("RecruitAccumView_title"),
        Localization::Format("RecruitAccumView_desc", Milestones().GetCurMaxScore()));
}
