/*
 * Runs a timed activity in which draw score unlocks reward boxes. CheckInit starts or resumes it,
 * or closes one whose time is up; AddScore gathers the points, and Collect pays a box out and
 * moves on to the next group of boxes once a whole group is claimed. The id, end time, score, step
 * and claims live in the user's record, reached through a pointer set by Init, whereas the boxes
 * are rebuilt from the table into `accumDatas`.
 */
#include "rewards/recruit/recruit_accum_mgr.h"

#include "base/log.h"
#include "config/recruit_tables.h"
#include "rewards/recruit/recruit_accum_vo.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

constexpr int kLastStep = 2;

}  // namespace

void RecruitAccumMgr::Init() {
    recruitAccum.Init(Game::user->RecruitAccumVo());
}

void RecruitAccum::Init(RecruitAccumVo& vo) {
    recruitAccumVo = &vo;
    CheckInit();
}

void RecruitAccum::CheckInit() {
    if (Game::user->Stage() < RecruitAccumMgr::UnlockStage) return;
    recruitAccumVo->id != 0 && GetCountDonw() <= 0 ? EndActicity() : IntiActivity();
}

void RecruitAccum::IntiActivity() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    // When none of the rows is running now, a saved id stays and that activity resumes; where
    // several are, the last one wins.
    for (const RecruitActivityCfg& row : RecruitActivityCfgMgr::Instance().Dict()) {
        if (row.startTime < now && now < row.endTime) {
            recruitAccumVo->id = row.ID;
            recruitAccumVo->endTime = row.endTime;
        }
    }
    // The test for empty keeps a second call from adding the boxes twice.
    if (recruitAccumVo->id != 0 && accumDatas.empty()) InitScoreInfo();
}

void RecruitAccum::InitScoreInfo() {
    const RecruitActivityCfg* row =
        RecruitActivityCfgMgr::Instance().GetDataByID(recruitAccumVo->id);
    if (!row) {
        Log::Warn("The saved milestone activity {} is no longer offered", recruitAccumVo->id);
        return EndActicity();
    }
    // The shortest of the three lists decides, so no index runs past one: 9, 9 and 8 entries give
    // 8 boxes. A missing `param` counts as 0.
    const int boxes = std::min({row->unlockPoint.size(), row->propId.size(), row->num.size()});
    for (int i = 0; i < boxes; ++i) {
        const int param = i < std::ssize(row->param) ? row->param[i] : 0;
        accumDatas.push_back(
            {i, row->unlockPoint[i], {row->propId[i], BigDouble::Parse(row->num[i]), param}});
    }
    state = ActivityState::Ongoing;
    EventAnalyticsMgr::LogEvent("recruit_accum_opened");
}

void RecruitAccum::TickPerSecond() {
    if (!IsOngoing()) return;
    if (GetCountDonw() < 0) EndActicity();
    Emit(Event::RefreshCountDonw);
}

// Score, step and claims go with the record, so unclaimed boxes are lost. All is cleared before
// listeners hear of the end.
void RecruitAccum::EndActicity() {
    state = ActivityState::Ended;
    accumDatas.clear();
    *recruitAccumVo = {};
    Emit(Event::ActivityEnded);
}

int64_t RecruitAccum::GetCountDonw() const {
    return recruitAccumVo->endTime - Tools::GetSystemTimeInSeconds();
}

bool RecruitAccum::IsFirstShow() const {
    return recruitAccumVo->isFirstShow;
}
int RecruitAccum::GetCurScore() const {
    return recruitAccumVo->score;
}
int RecruitAccum::GetStep() const {
    return recruitAccumVo->step;
}

void RecruitAccum::ChangeShowState() {
    if (IsOngoing()) recruitAccumVo->isFirstShow = false;
}

void RecruitAccum::AddScore(int score) {
    if (!IsOngoing()) return;
    recruitAccumVo->score += score;
    Game::recruitAccumMgr->addScore = score;
    Emit(Event::ScoreChange);
    EventAnalyticsMgr::LogEvent("recruit_accum_score", "score", GetCurScore());
}

void RecruitAccum::EventScoreIncreaseEffect() {
    if (IsOngoing() && Game::recruitAccumMgr->addScore > 0) Emit(Event::ScoreIncreaseEffect);
}

int RecruitAccum::GetStartScore() const {
    // On step 0 the index is -1, which the cast makes huge, so the size test fails and the score
    // is 0.
    const auto boxBefore = static_cast<size_t>(GetStep() * RecruitAccumMgr::ShowBoxNum - 1);
    return boxBefore < accumDatas.size() ? accumDatas[boxBefore].score : 0;
}

float RecruitAccum::GetProgressByScore(int score) const {
    int previous = 0;
    for (const RecruitAccumData& box : accumDatas) {
        if (score <= box.score) {
            // Boxes are evenly spaced whatever their scores: with boxes at 100 and 300, a score of
            // 200 gives (1 + 100/200) / 2 = 0.75. The floor of 1 avoids a division by zero for a
            // first box at 0.
            const float within =
                static_cast<float>(score - previous) / std::max(box.score - previous, 1);
            return (static_cast<float>(box.index) + within) / static_cast<float>(accumDatas.size());
        }
        previous = box.score;
    }
    return accumDatas.empty() ? 0 : 1;
}

bool RecruitAccum::IsCanClaimReward(int index) const {
    return index >= 0 && index < std::ssize(accumDatas) && !IsClaimRewarded(index) &&
           GetCurScore() >= accumDatas[index].score;
}

bool RecruitAccum::IsClaimRewarded(int index) const {
    return recruitAccumVo->claimRewardRecord.ContainsKey(index);
}

void RecruitAccum::ClaimReward(int index) {
    recruitAccumVo->claimRewardRecord.Add(index, 1);
    EventAnalyticsMgr::LogEvent("recruit_accum_claimed", "index", index);
    CheckChangeStep();
}

bool RecruitAccum::Collect(int index) {
    if (!IsCanClaimReward(index)) return false;
    // Marked as claimed before the grant, so a second Collect of this box is refused even while
    // the reward is being applied.
    ClaimReward(index);
    Game::rewardMgr->ApplyReward(accumDatas[index].rewardData, "RecruitAccum");
    return true;
}

void RecruitAccum::CheckChangeStep() {
    for (int box = 0; box < RecruitAccumMgr::ShowBoxNum; ++box) {
        // With groups of 3, say, step 1 needs boxes 3, 4 and 5 claimed before the step moves on.
        if (!IsClaimRewarded(GetStep() * RecruitAccumMgr::ShowBoxNum + box)) return;
    }
    recruitAccumVo->step = std::min(GetStep() + 1, kLastStep);
    Emit(Event::StepChange);
}
