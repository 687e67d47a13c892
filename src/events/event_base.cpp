/*
 * Runs one timed event on top of its state in `dataVo` and its rows in the config tables. `Init`
 * has to come first: it finds the rows, hands parts of the state to the managers and builds the
 * milestone tracks. From then on `AddCoin` moves the purse, the score, the current milestone and
 * the leaderboard, while `TickPerSecond` sends held-back scores and mails and announces the end.
 * Whether a reward can be collected is worked out on demand from the score, the purchase and the
 * record of claims. Once the event is over and nothing is left to claim, it is handed to the event
 * manager for removal.
 */
#include "events/event_base.h"

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "cards/cards_mgr.h"
#include "config/event_tables.h"
#include "config/localization.h"
#include "events/event_coin_shop_mgr.h"
#include "events/event_guide_mgr.h"
#include "events/event_kind.h"
#include "events/event_mgr.h"
#include "events/event_pack_mgr.h"
#include "events/event_shop_mgr.h"
#include "events/event_trick_mgr.h"
#include "events/event_vo.h"
#include "islands/boost/boost_mgr.h"
#include "net/client/server_api.h"
#include "net/mail/mail_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ui_page.h"
#include "world/surprise/suprise_reward_mgr.h"

namespace {

/// The score goes to the leaderboard at most once in this many seconds.
constexpr int64_t kRankUploadInterval = 60;
/// The daily mails run out one minute apart before the end, the first one first.
constexpr int64_t kMailExpiryStep = 60;
constexpr int kDaySeconds = 86400;
/// Without two titles there is no series of mails to send.
constexpr size_t kMinMailTitles = 2;

// Both tracks share one dictionary, so level 3 is "3" on the basic track and "3adv" on the
// advanced one. Claims already recorded are found only while this form stays the same.
std::string ClaimKey(int level, bool isAdv) {
    return std::to_string(level) + (isAdv ? "adv" : "");
}

}  // namespace

// One milestone

EventMileStoneData::EventMileStoneData(const EventMileStoneCfg& cfg, bool isAdv,
                                       const EventBase& event)
    : dataCfg(&cfg),
      rewardData(cfg.rewardType, static_cast<double>(cfg.rewardCount)),
      isAdvTag(isAdv),
      targetCoin(BigDouble::TryParse(cfg.coin).value_or(0)),
      curEvent(&event) {
    // A target that cannot be read counts as 0, which a score of zero already meets.
    if (!BigDouble::TryParse(cfg.coin)) Log::Error("Milestone {} has no target", cfg.ID);
}

bool EventMileStoneData::IsFinished() const {
    return curEvent->MileStoneCoin() >= targetCoin;
}

// Set-up and life

EventBase::EventBase()
    : boostMgr(std::make_unique<BoostMgr>()),
      bagMgr(std::make_unique<BagMgr>()),
      cardsMgr(std::make_unique<CardsMgr>()),
      eventTrickMgr(std::make_unique<EventTrickMgr>()),
      eventShopMgr(std::make_unique<EevntShopMgr>()),
      eventPackMgr(std::make_unique<EventPackMgr>()),
      eventCoinShopMgr(std::make_unique<EventCoinShopMgr>()),
      dataVo(std::make_shared<EventVo>()),
      kind(&EventKind::Of("")) {
    // Gives the bag a list to work on before `Init`, which later swaps in the one of the real
    // state.
    bagMgr->Init(dataVo->bagPropVos);
}

EventBase::~EventBase() = default;

void EventBase::CheckFirstInitDataVo() {
    dataVo->isInitTag = true;
}

// An id without a calendar row stops here with `eventConfigCfg` null, which is what the guards
// throughout this class test. The state is still taken over, so `GetId` and the purse work even
// then. `kind` keeps its earlier value and is never null.
void EventBase::Init(std::shared_ptr<EventVo> vo) {
    dataVo = std::move(vo);
    dataCfg = EventCfgMgr::Instance().GetDataByID(dataVo->id);
    eventConfigCfg = dataCfg ? EventTypesCfgMgr::Instance().GetDataByID(dataCfg->type) : nullptr;
    if (!eventConfigCfg) {
        Log::Error("Event {} is not in the calendar", dataVo->id);
        return;
    }
    kind = &EventKind::Of(eventConfigCfg->type);
    maxCoinValue = ParseDouble(eventConfigCfg->cashMax).value_or(maxCoinValue);
    desArr.clear();
    for (const std::string& key : Split(eventConfigCfg->desc, ';')) {
        if (!key.empty()) desArr.push_back(Localization::Get(key));
    }

    eventShopMgr->Init(dataVo->shopVo, eventConfigCfg->type);
    eventPackMgr->Init(*this);
    eventTrickMgr->Init(*this);
    eventCoinShopMgr->Init(*this);
    bagMgr->Init(dataVo->bagPropVos);
    boostMgr->Init(dataVo->boostVo, eventConfigCfg->type);
    // Only a state without cards gets the starting set; otherwise each start would add the same
    // cards again.
    if (dataVo->ownedCardVos.empty()) AddTypeCards();
    cardsMgr->Init(dataVo->ownedCardVos, false);
    CheckFirstInitDataVo();
    InitEventMileStoneDatas();

    // These point into the config table and keep its order, on which `GetRankRewards` relies to
    // find the right row.
    rankRewards.clear();
    for (const EventLeaderboardRewardCfg& row : EventLeaderboardRewardCfgMgr::Instance().Dict()) {
        if (row.group == eventConfigCfg->leaderboard) rankRewards.push_back(&row);
    }
    // The tracks must be built by now. With empty ones an event that is over would seem to have
    // nothing left to claim, and would be removed along with the player's rewards.
    CheckAutoEnd();
    if (HasRank()) RequestRank();
}

void EventBase::AddTypeCards() {
    for (const int id : eventConfigCfg->cards) {
        dataVo->ownedCardVos.push_back(std::make_shared<CardVo>(
            CardVo{.id = id, .skinId = id, .star = eventConfigCfg->cardStar, .level = 1}));
    }
}

void EventBase::RequestRank() {
    Game::serverAPI->GetEventRankList(
        this, GetRankKey(), 1, 2,
        [this](const std::vector<EventRankVo>&, int64_t rank, double) {
            if (rank > 0) SetMyRank(rank);
        },
        {});
}

// While the event runs, the tick ends with the mails. The first tick after the end goes on to
// announce it, and later ones stop at the flag.
void EventBase::TickPerSecond() {
    if (!eventConfigCfg) return;
    eventShopMgr->TickPerSecond();
    eventCoinShopMgr->TickPerSecond();
    boostMgr->TickPerSecond();
    if (isRankScorePending) TryUploadRankScore(dataVo->mileStoneCoin);
    Emit(Event::EndCountdown);
    if (GetEndCountdown() > 0) return CheckAndSendMail();
    if (!isCanShowEndDialog) return;
    // Cleared before the signal, so the end is announced once for this object whatever the
    // listeners do.
    isCanShowEndDialog = false;
    Emit(Event::ShowEventEndDialog);
    CheckAutoEnd();
}

// The surprise manager is shared by the whole game: it works on the event's state from here until
// `QuitEvent` gives it back the user's own. Each entry therefore needs its exit. The guide manager
// is made on the first entry and kept, but `QuitEvent` clears it, so its rows are loaded every
// time.
void EventBase::EntryBeforeInit() {
    ++dataVo->totalEntryNum;
    Game::supriseRewardMgr->Init(dataVo->supriseRewardVo);
    if (!eventGuideMgr) eventGuideMgr = kind->MakeGuideMgr();
    eventGuideMgr->LoadGuideCfgs(*this);
}

void EventBase::QuitEvent() {
    if (eventGuideMgr) eventGuideMgr->Clear();
    Game::supriseRewardMgr->Init(Game::user->SupriseRewardVo());
}

// The window and the end

int64_t EventBase::GetEndCountdown() const {
    return dataCfg ? dataCfg->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

// Seconds left to collect rewards after the end. With `rewardAfter` at 3600, an event that ended
// 100 seconds ago gives 3500.
int64_t EventBase::GetEndRewardAfterCountdown() const {
    return eventConfigCfg ? GetEndCountdown() + eventConfigCfg->rewardAfter : 0;
}

bool EventBase::HasUnclaimedRewards() const {
    for (int level = 1; level <= static_cast<int>(eventMileStoneDatas.size()); ++level) {
        if (GetRewardStatus(level, false) == RewardState::CanCollect) return true;
    }
    // An advanced reward that was reached waits for its purchase, and so does the end.
    for (int level = 1; level <= static_cast<int>(eventAdvMileStoneDatas.size()); ++level) {
        if (GetRewardStatus(level, true, true) == RewardState::CanCollect) return true;
    }
    return false;
}

void EventBase::CheckAutoEnd() {
    if (eventConfigCfg && IsEnded() && !HasUnclaimedRewards())
        Game::eventMgr->AddRemoveEvent(*this);
}

// Taking the milestone rewards also marks them as claimed. The save comes last, after the rewards
// have been applied, so that this method does not save a claim without its reward.
RewardList EventBase::ClaimEndRewards() {
    if (!eventConfigCfg || !IsEnded()) return {};
    RewardList rewards = TakeDueMilestoneRewards();
    // And what the player's last known place on the board pays.
    if (HasRank()) {
        for (const RewardData& reward : GetRankRewards(static_cast<int32_t>(myRank))) {
            rewards.push_back(reward);
        }
    }
    Game::rewardMgr->ApplyReward(rewards, GetEventKey());
    Game::eventMgr->AddRemoveEvent(*this);
    Game::user->Save();
    return rewards;
}

void EventBase::EndEvent() {
    eventShopMgr->Clear();
    eventPackMgr->Clear();
    eventTrickMgr->Clear();
    if (eventConfigCfg) Game::user->islandVos().Remove(eventConfigCfg->islandId);
    Log::Info("The event {} has ended", GetId());
}

// The purse

BigDouble EventBase::GetCoin() const {
    return dataVo->coin;
}

// The purse follows gains and spending alike, but the score behind milestones and leaderboard only
// grows, so spending never takes a milestone back. A gain of zero or less stops after
// `CoinChange`.
void EventBase::AddCoin(const BigDouble& coin) {
    dataVo->coin += coin;
    Emit(Event::CoinChange, dataVo->coin);
    if (coin <= 0) return;
    // Only the score is capped. With a cap of 100, a score of 90 and a gain of 30, the score
    // becomes 100 while the purse still gets all 30.
    dataVo->mileStoneCoin = BigDouble::Min(dataVo->mileStoneCoin + coin, maxCoinValue);
    UpdateMileStoneIndex();
    Emit(Event::AddCoin, coin);
    if (mileStoneIndex != lastMileStoneIndex) {
        lastMileStoneIndex = mileStoneIndex;
        Emit(Event::MileStoneProgressChange);
    } else if (IsFinishedAllMileStone()) {
        // The index stays on the last milestone once that is reached, so a change of index cannot
        // announce it; every gain from then on does.
        Emit(Event::MileStoneProgressChange);
    }
    TryUploadRankScore(dataVo->mileStoneCoin);
}

double EventBase::GetRum() const {
    return dataVo->rum;
}

void EventBase::AddRum(double rum) {
    dataVo->rum += rum;
    Emit(Event::RumChange, dataVo->rum);
    if (rum > 0) Emit(Event::AddRum, rum);
}

// Milestones

void EventBase::InitEventMileStoneDatas() {
    eventMileStoneDatas = MileStonesOf(eventConfigCfg->milestone, false);
    eventAdvMileStoneDatas.clear();
    if (!eventConfigCfg->advancedMilestone.empty()) {
        eventAdvMileStoneDatas = MileStonesOf(eventConfigCfg->advancedMilestone, true);
    }
    // Levels beyond the basic track could never be judged.
    if (eventAdvMileStoneDatas.size() > eventMileStoneDatas.size()) {
        Log::Error("The advanced track of {} is longer than its basic one", eventConfigCfg->ID);
        eventAdvMileStoneDatas.erase(
            eventAdvMileStoneDatas.begin() + static_cast<long>(eventMileStoneDatas.size()),
            eventAdvMileStoneDatas.end());
    }
    UpdateMileStoneIndex();
    // Starting level keeps the first `AddCoin` from announcing milestones that were passed before
    // this start.
    lastMileStoneIndex = mileStoneIndex;
}

// With rows for first stages 0, 5 and 10, a player at stage 7 gets all rows of 5, in table order.
// Starting from -1 lets a first stage of 0 count. The track is empty if no row of the group fits.
// Each entry keeps the address of its row and of this event, so both must outlive it.
EventBase::MileStones EventBase::MileStonesOf(const std::string& group, bool isAdv) const {
    // The track is the one of the highest first stage that the player has reached.
    const int stage = Game::user->Stage();
    std::optional<int> chosen;
    for (const EventMileStoneCfg& row : EventMileStoneCfgMgr::Instance().Dict()) {
        if (row.group == group && row.minStage <= stage && row.minStage > chosen.value_or(-1)) {
            chosen = row.minStage;
        }
    }
    MileStones track;
    if (!chosen) return track;
    for (const EventMileStoneCfg& row : EventMileStoneCfgMgr::Instance().Dict()) {
        if (row.group == group && row.minStage == *chosen) track.emplace_back(row, isAdv, *this);
    }
    return track;
}

// The index is that of the first target above the score, which expects targets in rising order.
// With targets 10, 50 and 100, a score of 60 gives 2, and so does 100, because the index stops at
// the last one; `IsFinishedAllMileStone` tells the two apart. An empty track gives -1.
void EventBase::UpdateMileStoneIndex() {
    const int count = static_cast<int>(eventMileStoneDatas.size());
    mileStoneIndex = count - 1;
    for (int index = 0; index < count; ++index) {
        if (eventMileStoneDatas[index].TargetCoin() > dataVo->mileStoneCoin) {
            mileStoneIndex = index;
            break;
        }
    }
}

BigDouble EventBase::MileStoneCoin() const {
    return dataVo->mileStoneCoin;
}

bool EventBase::IsFinishedAllMileStone() const {
    return !eventMileStoneDatas.empty() && eventMileStoneDatas.back().IsFinished();
}

bool EventBase::IsTokenActive() const {
    return dataVo->isBuyAdv;
}

// With targets 10, 50 and 100, a score of 60 has index 2 and yields the reward for 50, while a
// score of 100 keeps index 2 and yields the one for 100. Below 10 there is none yet.
std::optional<RewardData> EventBase::GetLastMileStoneReward() const {
    const int index = IsFinishedAllMileStone() ? mileStoneIndex : mileStoneIndex - 1;
    if (index < 0) return std::nullopt;
    return eventMileStoneDatas[index].GetReward();
}

// The share counts from zero, not from the milestone before: a score of 60 on the way from 50 to
// 100 gives 0.6. Milestones after the current one stay at 0.
float EventBase::GetProgressByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(eventMileStoneDatas.size())) return 0;
    const BigDouble& target = eventMileStoneDatas[index].TargetCoin();
    if (dataVo->mileStoneCoin >= target) return 1;
    if (index != mileStoneIndex || target <= 0) return 0;
    return std::min(1.0f, static_cast<float>((dataVo->mileStoneCoin / target).ToDouble()));
}

// Levels count from 1. A recorded claim is looked up first, so it stays `Collected` whatever the
// track or score says now. `ignoreBuyAdv` asks what the advanced track would give if it were
// bought. Its levels can index the basic track because `InitEventMileStoneDatas` cuts it to that
// length.
RewardState EventBase::GetRewardStatus(int level, bool isAdv, bool ignoreBuyAdv) const {
    if (dataVo->rewardClaimState.ContainsKey(ClaimKey(level, isAdv))) return RewardState::Collected;
    const auto& track = isAdv ? eventAdvMileStoneDatas : eventMileStoneDatas;
    if (level < 1 || level > static_cast<int>(track.size())) return RewardState::Locked;
    // Both tracks are judged by the targets of the basic one.
    const bool isReached = dataVo->mileStoneCoin >= eventMileStoneDatas[level - 1].TargetCoin();
    if (!isReached || (isAdv && !ignoreBuyAdv && !dataVo->isBuyAdv)) return RewardState::Locked;
    return RewardState::CanCollect;
}

// Only records the claim: whether the level was reached, and paying its reward, are the caller's
// business. A repeated call does nothing and sends no second signal.
void EventBase::ChangeRewardClaimState(int level, bool isAdv) {
    const std::string key = ClaimKey(level, isAdv);
    if (dataVo->rewardClaimState.ContainsKey(key)) return;
    dataVo->rewardClaimState.Add(key, 1);
    Emit(Event::ClaimReward);
}

bool EventBase::ClaimReward(int level, bool isAdv) {
    if (GetRewardStatus(level, isAdv) != RewardState::CanCollect) return false;
    const auto& track = isAdv ? eventAdvMileStoneDatas : eventMileStoneDatas;
    Game::rewardMgr->ApplyReward(track[level - 1].GetReward(), GetEventKey());
    ChangeRewardClaimState(level, isAdv);
    Game::user->Save();
    return true;
}

RewardList EventBase::ClaimAllMilestoneRewards() {
    const RewardList rewards = TakeDueMilestoneRewards();
    if (rewards.empty()) return rewards;
    Game::rewardMgr->ApplyReward(rewards, GetEventKey());
    Game::user->Save();
    return rewards;
}

// The rewards are gathered before the levels are marked, since a marked level is `Collected` and
// would no longer be listed. The caller must apply and save what it gets, because a second call
// finds nothing due.
RewardList EventBase::TakeDueMilestoneRewards() {
    // From the tracks themselves, however few cells a page has to show them.
    RewardList rewards = GetCanClaimBasicMilestoneRewards();
    for (const RewardData& reward : GetCanClaimAdvMilestoneRewards(false)) {
        rewards.push_back(reward);
    }
    for (const bool isAdv : {false, true}) {
        const auto& track = isAdv ? eventAdvMileStoneDatas : eventMileStoneDatas;
        for (int level = 1; level <= static_cast<int>(track.size()); ++level) {
            if (GetRewardStatus(level, isAdv) == RewardState::CanCollect) {
                ChangeRewardClaimState(level, isAdv);
            }
        }
    }
    return rewards;
}

RewardList EventBase::GetCanClaimBasicMilestoneRewards() const {
    RewardList rewards;
    for (int level = 1; level <= static_cast<int>(eventMileStoneDatas.size()); ++level) {
        if (GetRewardStatus(level, false) == RewardState::CanCollect) {
            rewards.push_back(eventMileStoneDatas[level - 1].GetReward());
        }
    }
    return RewardManager::MegerRewards(rewards);
}

RewardList EventBase::GetCanClaimAdvMilestoneRewards(bool ignoreBuyAdv) const {
    RewardList rewards;
    if (!ignoreBuyAdv && !dataVo->isBuyAdv) return rewards;
    for (int level = 1; level <= static_cast<int>(eventAdvMileStoneDatas.size()); ++level) {
        if (GetRewardStatus(level, true, ignoreBuyAdv) == RewardState::CanCollect) {
            rewards.push_back(eventAdvMileStoneDatas[level - 1].GetReward());
        }
    }
    return rewards;
}

// What a purchase would make collectable at this moment, with equal rewards merged for display.
RewardList EventBase::GetBuyAdvImmediatelyRewards() const {
    RewardList rewards = GetCanClaimAdvMilestoneRewards(true);
    return RewardManager::MegerRewards(rewards);
}

void EventBase::GetAdvLevelRewards(RewardList& reached, RewardList& ahead) const {
    RewardList first;
    RewardList second;
    for (int index = 0; index < static_cast<int>(eventAdvMileStoneDatas.size()); ++index) {
        const bool isReached = index <= mileStoneIndex && mileStoneIndex >= 1;
        (isReached ? first : second).push_back(eventAdvMileStoneDatas[index].GetReward());
    }
    // Both lists are appended to, so whatever the caller had in them stays.
    for (const RewardData& reward : RewardManager::MegerRewards(first)) reached.push_back(reward);
    for (const RewardData& reward : RewardManager::MegerRewards(second)) ahead.push_back(reward);
}

// Buying hands out nothing by itself; it turns the reached levels of the advanced track from
// `Locked` to `CanCollect`. The callback may be empty, and runs after the save.
void EventBase::BuyAdv(const std::function<void()>& callBack) {
    dataVo->isBuyAdv = true;
    Emit(Event::BuyAdvReward);
    Game::user->Save();
    if (callBack) callBack();
}

void EventBase::PurchaseAdv(std::function<void()> callBack) {
    if (!eventConfigCfg || dataVo->isBuyAdv) return;
    // The answer to a purchase can arrive after this event is gone, which the handle can tell and
    // a bare `this` could not.
    const Handle<EventBase> event(this);
    IAPMgr::Purchase(GetProductId(), GetPrice(), [event, callBack](bool isPaid) {
        if (!isPaid) return;
        if (!event) return Log::Error("A milestone track was paid for after its event had ended");
        event->BuyAdv(callBack);
    });
}

void EventBase::CheckShowMilestoneRewardDialog() {
    UIPage::ShowPage(
        HasAdvMileStoneDatas() ? "EventMilestoneRewardDialog" : "EventMilestoneNormalRewardDialog",
        Handle<EventBase>(this));
}

float EventBase::GetPrice() const {
    return eventConfigCfg ? eventConfigCfg->price : 0;
}

std::string EventBase::GetProductId() const {
    return eventConfigCfg ? eventConfigCfg->productId : "";
}

int EventBase::GetValue() const {
    return eventConfigCfg ? eventConfigCfg->value : 0;
}

// The leaderboard

bool EventBase::HasRank() const {
    return eventConfigCfg && !eventConfigCfg->leaderboard.empty();
}

std::string EventBase::GetRankKey() const {
    return eventConfigCfg ? LeaderboardKey(*eventConfigCfg, GetId()) : "";
}

void EventBase::SetMyRank(int64_t rank) {
    myRank = rank;
    Emit(Event::RankChange, rank);
}

void EventBase::TryUploadRankScore(const BigDouble& score) {
    if (!HasRank()) return;
    // What is earned within the minute is not lost: the second's tick sends the total once the
    // minute is over, even if nothing more is earned.
    isRankScorePending = Tools::GetSystemTimeInSeconds() - lastUploadTime <= kRankUploadInterval;
    if (!isRankScorePending) UploadRankScore(score);
}

void EventBase::SendWaitingRankScore() {
    // The game may not come back, or not before the board closes.
    if (isRankScorePending) UploadRankScore(dataVo->mileStoneCoin);
}

void EventBase::UploadRankScore(const BigDouble& score) {
    // Both are set before the server answers, so gains made during the request wait for the next
    // turn instead of starting another.
    isRankScorePending = false;
    lastUploadTime = Tools::GetSystemTimeInSeconds();
    // The place is asked again behind every score the board takes, so that the island's panel
    // shows the place the board would, not the one of the last time the board was opened.
    Game::serverAPI->UploadEventRankScore(this, GetRankKey(), score.ToDouble(), [this, score] {
        Log::Info("Score uploaded=>{}", Tools::ToDisplayUnit(score));
        RequestRank();
    });
}

// A row pays every place down to its `rank`, and the first that reaches far enough wins, so rows
// must come in rising order. With rows for 1, 3 and 10, place 2 is paid by the row of 3, and place
// 11 gets nothing.
RewardList EventBase::GetRankRewards(int64_t rank) const {
    RewardList rewards;
    for (const EventLeaderboardRewardCfg* row : rankRewards) {
        if (row->rank < rank) continue;
        for (size_t i = 0; i < row->propId.size(); ++i) {
            if (row->propId[i] <= 0) continue;
            const double amount = i < row->num.size() ? ParseDouble(row->num[i]).value_or(0) : 0;
            rewards.emplace_back(row->propId[i], amount, i < row->param.size() ? row->param[i] : 0);
        }
        break;
    }
    return rewards;
}

// The daily mails

void EventBase::CheckAndSendMail() {
    const auto& titles = eventConfigCfg->mailTitles;
    if (titles.size() < kMinMailTitles) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const float elapsed = static_cast<float>(now - dataCfg->startTime);
    // A day counts as soon as it has begun: 90000 seconds after the start make 1.04 days, rounded
    // up to 2, so two mails are due. Days spent away are caught up in one pass.
    const int days = static_cast<int>(std::ceil(elapsed / static_cast<float>(kDaySeconds)));
    for (int i = dataVo->mailSendCount; i < static_cast<int>(titles.size()) && i < days; ++i) {
        // Counted even if the mail is skipped below, so that it is not tried again every second.
        dataVo->mailSendCount = i + 1;
        // Seconds from now, not a point in time. The first mail runs out 60 seconds before the
        // event's end, the second 120.
        const int64_t expiry = dataCfg->endTime - kMailExpiryStep * (i + 1) - now;
        // A mail that would already have run out is not sent late.
        if (expiry <= 0) continue;
        const std::string content = i < static_cast<int>(eventConfigCfg->mailContents.size())
                                        ? eventConfigCfg->mailContents[i]
                                        : "";
        Game::mailMgr->AddLocalMail(
            titles[i], content,
            {RewardData(eventConfigCfg->mailRewardType, double(eventConfigCfg->mailRewardCount))},
            static_cast<int>(expiry));
    }
}

// What it is

std::string EventBase::GetId() const {
    return dataVo->id;
}

// Without a calendar row this is empty, and the getters below likewise give an empty text or 0, so
// a page can ask without checking first.
std::string EventBase::GetEventType() const {
    return eventConfigCfg ? eventConfigCfg->type : "";
}

bool EventBase::IsEventTypeCasino() const {
    return GetEventType() == ConstDefine::EventSlot;
}

int EventBase::GetIslandId() const {
    return eventConfigCfg ? eventConfigCfg->islandId : 0;
}

int EventBase::GetMaxStar() const {
    return eventConfigCfg ? eventConfigCfg->cardMaxStar : 0;
}

std::string EventBase::GetName() const {
    return eventConfigCfg ? Localization::Get(eventConfigCfg->name) : "";
}

std::string EventBase::GetCollectCoinName() const {
    return eventConfigCfg ? Localization::Get(eventConfigCfg->coinName) : "";
}

std::string EventBase::GetCollectRumName() const {
    return eventConfigCfg ? Localization::Get(eventConfigCfg->rumName) : "";
}

std::string EventBase::GetMusicName() const {
    return eventConfigCfg ? eventConfigCfg->music : "";
}

int EventBase::GetSeaThemeIndex() const {
    return eventConfigCfg ? eventConfigCfg->seaIndex : 0;
}

std::string EventBase::GetCoinEffectColor() const {
    return kind->CoinEffectColor();
}

// Days run from the event's start, not from midnight. With a start at 1000 and now at 100000,
// 12600 seconds of the second day have passed, and the result is 173800, exactly two days after
// the start. On a boundary it gives the next one, a full day ahead.
int64_t EventBase::GetFreeRecruitRefreshTime() const {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const int64_t start = dataCfg ? dataCfg->startTime : now;
    return now - (now - start) % kDaySeconds + kDaySeconds;
}

const Sprite* EventBase::Picture(const std::string& suffix) const {
    return eventConfigCfg ? ResMgr::GetIcon(GetResPath() + suffix) : nullptr;
}
