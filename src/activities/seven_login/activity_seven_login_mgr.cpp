/*
 * Runs a timed login event from the saved record behind `dataVo`, which holds the login day, the
 * end time, the purchase flag and the claimed keys. `Init` binds that record first, then tries to
 * start the event, builds the days from the config rows and runs one tick; a stage change repeats
 * the start and the build. Rewards store no state of their own: each asks the manager, so a new
 * login day or a purchase shows at once. Claims flow back through `ChangeClaimState`, which may
 * end the event, as the tick does when time runs out.
 */
#include "activities/seven_login/activity_seven_login_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/seven_login/activity_seven_login_vo.h"
#include "config/activity_tables.h"
#include "net/mail/mail_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"

namespace {

/// The first seven rows of a group are its days; the activity lasts ten, to catch up in.
constexpr int kPayingGroup = 1;
// Both numbers are matched against `group` in the reward rows and used as the ID in the group
// table. 0 is left for a record whose activity has not started, which `CheckActivityStart` tests.
constexpr int kFreeGroup = 2;

// Dereferences the global pointer, so the manager must exist before a reward is asked for its
// status.
ActivitySevenLoginMgr& Mgr() {
    return *Game::activitySevenLoginMgr;
}

}  // namespace

// --- one reward -----------------------------------------------------------------------------

RewardState ActivitySevenLoginRewardData::GetRewardStatus(bool ignoreBuyAdv) const {
    // A claim outranks the other tests. With login day 3 and no purchase, a bought-track reward of
    // day 2 is Locked, or CanCollect with `ignoreBuyAdv`; one of day 4 is Locked either way.
    if (Mgr().IsClaimed(keyTag)) return RewardState::Collected;
    if (Mgr().LoginDay() < day) return RewardState::Locked;
    if (isAdv && !Mgr().IsBuyAdv() && !ignoreBuyAdv) return RewardState::Locked;
    return RewardState::CanCollect;
}

bool ActivitySevenLoginRewardData::ClaimReward() {
    if (GetRewardStatus() != RewardState::CanCollect) return false;
    // Granted before the record may end the activity, so that its end mails nothing twice.
    const RewardData reward = rewardData;
    // Copied up front, because `ChangeClaimState` can end the activity and run its listeners;
    // nothing after that call reads this object.
    const std::string key = keyTag;
    const int claimedDay = day;
    const bool claimedAdv = isAdv;
    Game::rewardMgr->ApplyReward(reward, ActivitySevenLoginMgr::FromKey);
    Mgr().ChangeClaimState(key);
    EventAnalyticsMgr::LogEvent(ActivitySevenLoginMgr::FromKey,
                                {{"day", claimedDay}, {"isAdv", claimedAdv}});
    Game::user->Save();
    return true;
}

// --- one day --------------------------------------------------------------------------------

void ActivitySevenLoginData::Init(const ActivitySevenLoginRewardCfg& cfg) {
    // Only the address is kept, so the config row must outlive this day.
    dataCfg = &cfg;
    loginRewardDatas.clear();
    // A box is opened at once, so that the day shows what it pays.
    AddRewards(Game::rewardMgr->ParseReward(cfg.propId, cfg.num, cfg.param, true), "normal", false);
    AddRewards(Game::rewardMgr->ParseReward(cfg.propIdAdv, cfg.numAdv, cfg.paramAdv, true), "adv",
               true);
}

// The key is stored in the player's record as proof of a claim. Changing its format, or reordering
// a day's rewards in the config, would tie old claims to the wrong rewards. The index starts at 0
// for each track.
void ActivitySevenLoginData::AddRewards(const RewardList& rewards, const char* track, bool isAdv) {
    for (size_t i = 0; i < rewards.size(); ++i) {
        loginRewardDatas.emplace_back(Day(), fmt::format("{}{}_{}", track, Day(), i), isAdv,
                                      rewards[i]);
    }
}

int ActivitySevenLoginData::Day() const {
    return dataCfg ? dataCfg->day : 0;
}

// The pointers lead into `loginRewardDatas` and dangle once `Init` refills it.
std::vector<ActivitySevenLoginRewardData*> ActivitySevenLoginData::GetNormalLoginRewardDatas() {
    std::vector<ActivitySevenLoginRewardData*> normal;
    for (auto& data : loginRewardDatas) {
        if (!data.isAdv) normal.push_back(&data);
    }
    return normal;
}

std::vector<ActivitySevenLoginRewardData*> ActivitySevenLoginData::GetAdvLoginRewardDatas() {
    std::vector<ActivitySevenLoginRewardData*> adv;
    for (auto& data : loginRewardDatas) {
        if (data.isAdv) adv.push_back(&data);
    }
    return adv;
}

bool ActivitySevenLoginData::IsCanClaimReward() const {
    return std::ranges::any_of(loginRewardDatas, [](const ActivitySevenLoginRewardData& data) {
        return data.GetRewardStatus() == RewardState::CanCollect;
    });
}

// Compares days only, ignoring purchase and claims, so it can also be asked before the track is
// bought.
void ActivitySevenLoginData::FilterAdvRewards(RewardList& reached, RewardList& later) const {
    for (const auto& data : loginRewardDatas) {
        if (!data.isAdv) continue;
        (Mgr().LoginDay() >= data.day ? reached : later).push_back(data.rewardData);
    }
}

// --- the activity ---------------------------------------------------------------------------

void ActivitySevenLoginMgr::Init() {
    dataVo = &Game::user->ActivitySevenLoginVo();
    events.Clear();
    events.On(*Game::user, User::Event::StageChange, this,
              &ActivitySevenLoginMgr::EventChangeStage);
    CheckActivityStart();
    InitActivitySevenLoginDatas();
    TickPerSecond();
}

void ActivitySevenLoginMgr::EventChangeStage() {
    CheckActivityStart();
    InitActivitySevenLoginDatas();
}

void ActivitySevenLoginMgr::CheckActivityStart() {
    // `endTime` stays set after the activity ends, which is what keeps a second run from starting.
    if (Game::user->Stage() < UnlockLimitLevel || dataVo->endTime > 0) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (const ActivitySevenLoginCfg& row : ActivitySevenLoginCfgMgr::Instance().Dict()) {
        if (row.startTime <= now && now < row.endTime && dataVo->group == 0) {
            StartActivity(row);
            return;
        }
    }
}

void ActivitySevenLoginMgr::StartActivity(const ActivitySevenLoginCfg& loginCfg) {
    // Who had paid before the start keeps the paying players' rows for the whole activity.
    dataVo->group = Game::user->GetUserGroup() != 0 ? kPayingGroup : kFreeGroup;
    dataVo->id = std::to_string(loginCfg.ID);
    // Counted from the player's own start, not from the row's `endTime`: a start one hour before
    // the row closes still lasts the full duration.
    dataVo->endTime = Tools::GetSystemTimeInSeconds() + DurasionSeconds;
    // Lets the next tick look at the date at once, since -1 passes the check in
    // `TickResetLoginKey`.
    totalTime = 0;
    Game::user->MarkIdleProgress();
}

void ActivitySevenLoginMgr::InitActivitySevenLoginDatas() {
    // Builds once, and only after a start has set the group. Later stage changes return here, so
    // pointers held to the days stay good.
    if (!HasActivity() || !sevenLoginDatas.empty()) return;
    dataLoginGroup = ActivitySevenLoginGroupCfgMgr::Instance().GetDataByID(dataVo->group);
    allRewardCount = 0;
    for (const ActivitySevenLoginRewardCfg& row :
         ActivitySevenLoginRewardCfgMgr::Instance().Dict()) {
        if (row.group != dataVo->group) continue;
        auto day = std::make_shared<ActivitySevenLoginData>();
        day->Init(row);
        // Counts both tracks, so free claims alone don't reach the total while the bought track
        // has rewards.
        allRewardCount += int(day->GetLoginRewardDatas().size());
        sevenLoginDatas.push_back(std::move(day));
    }
}

// The end check precedes the date check, so a tick that ends the activity adds no login day.
void ActivitySevenLoginMgr::TickPerSecond() {
    Emit(Event::Countdown);
    CheckEndActivity();
    TickResetLoginKey();
}

void ActivitySevenLoginMgr::CheckEndActivity() {
    if (HasActivity() && GetCountdonw() < 1 && !dataVo->isEndTag) EndActivity();
}

void ActivitySevenLoginMgr::TickResetLoginKey() {
    if (!HasActivity()) return;
    // From 5, four ticks return at 4, 3, 2 and 1; the fifth reaches 0 and compares dates.
    if (--totalTime > 0) return;
    totalTime = DateCheckSeconds;
    const std::string today = Tools::GetDateKey();
    if (dataVo->loginDateKey == today) return;
    // Days away count nothing: only a day on which the game runs is a login day.
    dataVo->loginDay += 1;
    dataVo->loginDateKey = today;
    Game::user->MarkIdleProgress();
    Emit(Event::LoginDayChange);
}

void ActivitySevenLoginMgr::EndActivity() {
    // Must be gathered from the claim record as it stands: a reward just claimed is already
    // marked, so it is not mailed as well.
    RewardList left = GetCanClaimRewards();
    const RewardList rewards = RewardManager::MegerRewards(left);
    if (!rewards.empty()) {
        Game::mailMgr->AddLocalMail("event_dailyReward_email_title",
                                    "event_dailyReward_email_content", rewards, MailExpireSeconds);
    }
    dataVo->isEndTag = true;
    Game::user->Save();
    Emit(Event::EndActivity);
}

bool ActivitySevenLoginMgr::HasActivity() const {
    return dataVo && !dataVo->id.empty() && !dataVo->isEndTag;
}

int64_t ActivitySevenLoginMgr::GetCountdonw() const {
    return dataVo ? dataVo->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

int ActivitySevenLoginMgr::LoginDay() const {
    return dataVo ? dataVo->loginDay : 0;
}

bool ActivitySevenLoginMgr::IsBuyAdv() const {
    return dataVo && dataVo->isBuyAdv;
}

// Falls back under the same test as `GetPrice`, so product and price come from the same source.
std::string ActivitySevenLoginMgr::GetProductId() const {
    return dataLoginGroup ? dataLoginGroup->productId : DefualtProductId;
}

float ActivitySevenLoginMgr::GetPrice() const {
    return dataLoginGroup ? dataLoginGroup->price : DefualtPrice;
}

int ActivitySevenLoginMgr::GetDayDiamondCost() const {
    return dataLoginGroup ? dataLoginGroup->diamondCost : 0;
}

// Leaves `loginDateKey` alone, so a bought day does not replace the next date's own: day 3 becomes
// 4 by purchase, then 5 on the next new date.
void ActivitySevenLoginMgr::BuyLoginDay() {
    dataVo->loginDay += 1;
    Game::user->MarkDataDirty();
    Emit(Event::LoginDayChange);
}

bool ActivitySevenLoginMgr::PayForLoginDay() {
    // Without the group's prices a day has no price, and is not sold for nothing.
    const int cost = GetDayDiamondCost();
    // Takes the last row built as the highest day, so the group's rows must be in rising day
    // order. With a last day of 7, login day 6 can still buy and 7 cannot.
    const int lastDay = sevenLoginDatas.empty() ? 0 : sevenLoginDatas.back()->Day();
    if (!HasActivity() || cost <= 0 || LoginDay() >= lastDay) return false;
    if (!Game::user->IsDiamondEnough(cost)) return false;
    Game::user->AddDiamond(-cost, FromKey);
    BuyLoginDay();
    Game::user->Save();
    return true;
}

void ActivitySevenLoginMgr::PurchaseAdv(std::function<void()> onPaid) {
    if (!HasActivity() || IsBuyAdv()) return;
    // The callback captures no `this` and looks the manager up when the store answers.
    IAPMgr::Purchase(GetProductId(), GetPrice(), [onPaid = std::move(onPaid)](bool isPaid) {
        if (!isPaid) return;
        Mgr().BuyAdvReward();
        // `onPaid` is empty by default, and calling an empty `std::function` throws.
        if (onPaid) onPaid();
    });
}

void ActivitySevenLoginMgr::BuyAdvReward() {
    dataVo->isBuyAdv = true;
    Game::user->Save();
    Emit(Event::AdvRewardStateChange);
}

bool ActivitySevenLoginMgr::IsClaimed(const std::string& keyTag) const {
    return dataVo && dataVo->rewardClaimState.ContainsKey(keyTag);
}

void ActivitySevenLoginMgr::ChangeClaimState(const std::string& keyTag) {
    // The key's presence alone marks the claim; `IsClaimed` does not read the 1.
    if (!dataVo->rewardClaimState.ContainsKey(keyTag)) dataVo->rewardClaimState.Add(keyTag, 1);
    if (dataVo->rewardClaimState.Count() >= allRewardCount) EndActivity();
}

RewardList ActivitySevenLoginMgr::GetCanClaimRewards() const {
    RewardList rewards;
    for (const auto& day : sevenLoginDatas) {
        for (const auto& data : day->GetLoginRewardDatas()) {
            if (data.GetRewardStatus() == RewardState::CanCollect) {
                rewards.push_back(data.rewardData);
            }
        }
    }
    return rewards;
}

bool ActivitySevenLoginMgr::IsCanClaimReward() const {
    return std::ranges::any_of(sevenLoginDatas,
                               [](const auto& day) { return day->IsCanClaimReward(); });
}

void ActivitySevenLoginMgr::FilterAdvRewards(RewardList& reached, RewardList& later) const {
    for (const auto& day : sevenLoginDatas) day->FilterAdvRewards(reached, later);
}
