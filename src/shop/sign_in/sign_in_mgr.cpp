/*
 * Keeps the player's place in the sign-in calendar and turns elapsed UTC days into claimable
 * gifts. `Init` binds the saved record, and `CalcSignIn` then runs at start, on each stage change
 * and when the tick finds another day. It first settles which calendar is in use, then adds the
 * days begun, so a fresh calendar starts from a clean count. `ClaimReward` spends one of those
 * days and moves the record on. The UI follows through events and reads its figures back from
 * here.
 */
#include "shop/sign_in/sign_in_mgr.h"

#include "base/clock.h"
#include "base/log.h"
#include "config/shop_tables.h"
#include "rewards/reward_manager.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/sign_in/sign_in_vo.h"

namespace {

int64_t Today() {
    return Clock::UtcDayNumber(Tools::GetSystemTimeInSeconds());
}

/// Where windows overlap, the later row wins. Once every window has closed, the calendar whose
/// window closed last goes on: a calendar without a window is the newcomer's, never given twice.
int CalendarOnOffer(int fallback) {
    // Rows without an end time, or not yet started, are passed over. If none is left, the caller's
    // fallback is returned, so the same calendar can run again.
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const SignInCfg* open = nullptr;
    const SignInCfg* closed = nullptr;
    for (const SignInCfg& row : SignInCfgMgr::Instance().Dict()) {
        if (row.endTime <= 0 || row.startTime > now) continue;
        if (now <= row.endTime) {
            open = &row;
        } else if (!closed || row.endTime >= closed->endTime) {
            closed = &row;
        }
    }
    if (open) return open->ID;
    return closed ? closed->ID : fallback;
}

}  // namespace

// The record is held by pointer and written in place, so it has to outlive its use here.
void SignInMgr::Init(SignInVo& record) {
    signInVo = &record;
    // A calendar that the tables lack, as one that came with a download no longer in use, is kept
    // as it is, with its days: the sign-in rests until the row comes back.
    isCalendarMissing = record.curId > 0 && !SignInCfgMgr::Instance().GetDataByID(record.curId);
    if (isCalendarMissing)
        Log::Warn("Sign-in calendar {} is not in the tables; the sign-in rests until it returns",
                  record.curId);
    // `CalcSignIn` does nothing while the sign-in is locked. Listening for stage changes lets the
    // first count happen in the run that unlocks it.
    Game::user->On(User::Event::StageChange, this, &SignInMgr::CalcSignIn);
    CalcSignIn();
}

void SignInMgr::TickPerSecond() {
    if (!IsUnLockSignIn()) return;
    // The day is counted before the event goes out, so cells that redraw on the tick already see a
    // gift that midnight brought.
    CalcIfNewDay();
    Emit(Event::CountDonw);
}

void SignInMgr::CalcIfNewDay() {
    // Stays quiet until a first count has been made in this run.
    if (countedDay && *countedDay != Today()) CalcSignIn();
}

void SignInMgr::CalcSignIn() {
    if (!IsUnLockSignIn()) return;
    User& user = *Game::user;
    // Both values are read before the steps below overwrite them: `ResetSignInId` fills in
    // `curId`, and `countedDay` becomes today.
    const bool isFirstUse = signInVo->curId < 1;
    const int64_t lastDay = countedDay.value_or(Clock::UtcDayNumber(user.LastLoginDateTime()));
    countedDay = Today();

    if (const std::string dateKey = Tools::GetDateKey(); dateKey != user.LoginDateKey()) {
        user.SetLoginDateKey(dateKey);
        user.SetLoginAccumDay(user.LoginAccumDay() + 1);
    }
    ResetSignInId();
    // A clock that was set back takes nothing away.
    CalcSignInClaimDayNum(isFirstUse ? 0 : std::max<int64_t>(0, *countedDay - lastDay));
}

void SignInMgr::ResetSignInId() {
    SignInVo& vo = *signInVo;
    if (vo.curId < 1) {
        vo.curId = defaultSignInId;
        vo.day = 1;
        vo.canClaimDayNum = 1;
    } else if (IsAllSignIn() && Clock::UtcDayNumber(vo.lastSignInTime) < Today()) {
        // A finished calendar stays, all claimed, until the UTC day after its last claim.
        vo.curId = CalendarOnOffer(vo.curId);
        vo.day = 1;
        // Starts at zero because `CalcSignIn` adds the days begun straight afterwards; a 1 here
        // would give a gift too many.
        vo.canClaimDayNum = 0;
    } else if (!rewardCfgs.empty()) {
        // The calendar goes on and its rows are loaded. In a new run the list is still empty, so
        // the code falls through and loads them.
        return;
    }
    LoadCalendar();
}

void SignInMgr::LoadCalendar() {
    rewardCfgs.clear();
    const SignInCfg* signInCfg = SignInCfgMgr::Instance().GetDataByID(signInVo->curId);
    if (!signInCfg) return Log::Error("There is no sign-in calendar {}", signInVo->curId);
    for (const SignInRewardCfg& row : SignInRewardCfgMgr::Instance().Dict()) {
        // Table order is the order of the days: `RowOf` finds day 1 at index 0. The pointers lead
        // into the table itself.
        if (row.group == signInCfg->rewardGroup) rewardCfgs.push_back(&row);
    }
    Emit(Event::SignInRewardChange);
}

void SignInMgr::CalcSignInClaimDayNum(int64_t daysBegun) {
    User& user = *Game::user;
    // Days beyond the calendar's last could never be claimed, and a clock far ahead would count
    // past what the number holds.
    const int64_t daysLeft = std::max(0, MaxSignInDay - GetCurDay() + 1);
    // With day 27 next, 1 gift waiting and 5 days begun, `daysLeft` is 2, so the count becomes 2
    // and not 6.
    signInVo->canClaimDayNum =
        static_cast<int>(std::min(signInVo->canClaimDayNum + daysBegun, daysLeft));
    user.SetLastLoginDateTime(Tools::GetSystemTimeInSeconds());
    user.SetTodayLoginCount(daysBegun > 0 ? 1 : user.TodayLoginCount() + 1);
    if (daysBegun > 0) Emit(Event::CanClaimDayNumChange, GetCanClaimDayNum());
}

bool SignInMgr::IsUnLockSignIn() const {
    // A missing calendar counts as locked, which keeps the tick and `CalcSignIn` from touching its
    // record.
    return !isCalendarMissing && Game::user->Stage() >= CaptainRoomFuncUnLockLevel::SignIn;
}

int SignInMgr::GetCurDay() const {
    return signInVo->day;
}

int SignInMgr::GetCanClaimDayNum() const {
    if (isCalendarMissing) return 0;
    // Bounded again on reading, so a stored count can't exceed the days left. After day 28 is
    // claimed the current day is 29, and the answer is 0.
    return std::min(signInVo->canClaimDayNum, MaxSignInDay - GetCurDay() + 1);
}

int64_t SignInMgr::CountDonw() const {
    return Tools::GetDailyResetTimeInSeconds() - Tools::GetSystemTimeInSeconds();
}

const SignInRewardCfg* SignInMgr::RowOf(int day) const {
    if (day >= 1 && day <= std::ssize(rewardCfgs)) return rewardCfgs[day - 1];
    Log::Error("The sign-in calendar {} has no day {}", signInVo->curId, day);
    return nullptr;
}

RewardData SignInMgr::GetReward(int day) const {
    const SignInRewardCfg* row = RowOf(day);
    if (!row || row->propId.empty() || row->num.empty()) return {};
    return {row->propId[0], BigDouble::Parse(row->num[0]), row->param.empty() ? 0 : row->param[0]};
}

RewardList SignInMgr::ClaimReward() {
    const int day = GetCurDay();
    // The row is found before the record changes, so a day without a row is not used up.
    const SignInRewardCfg* row = GetCanClaimDayNum() > 0 ? RowOf(day) : nullptr;
    if (!row) return {};

    ++signInVo->day;
    --signInVo->canClaimDayNum;
    signInVo->lastSignInTime = Tools::GetSystemTimeInSeconds();
    const RewardList rewards = Game::rewardMgr->ParseReward(row->propId, row->num, row->param);
    Game::rewardMgr->ApplyReward(rewards, "SignIn");

    // Listeners read the manager again, so they are told only after the day has moved on and the
    // rewards are applied.
    Emit(Event::CanClaimDayNumChange, GetCanClaimDayNum());
    Game::user->MarkDataDirty();
    // `day` is the one just claimed, so this fires after days 7, 14, 21 and 28.
    if (day % kDaysInWeek == 0) Emit(Event::WeekClaimFinished);
    return rewards;
}
