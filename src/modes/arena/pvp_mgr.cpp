/*
 * Moves the arena from season to season and keeps the counts that belong to one. `Init` borrows
 * the player's record and the list of pass rewards, and nearly everything else works on these two,
 * so it has to come first. After that `Tick` starts a season, ends it, has the next one looked up
 * in the config and resets the day's counts. Setters write straight into the record and many
 * announce the change by an event. Only paying score milestones and activating the pass save at
 * once. Ranks and season rewards are plain look-ups by score.
 */
#include "modes/arena/pvp_mgr.h"

#include "config/arena_tables.h"
#include "config/localization.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"

namespace {

// Each win is one point, so nine wins complete level 3.
constexpr int kPointsPerPassLevel = 3;

bool HasReachedArena() {
    return Game::user->Stage() >= ConstDefine::UnlockPvP;
}

/// The season that is running, or else the first to come.
const PvPSessionsCfg* FindSeason(int64_t now) {
    const PvPSessionsCfg* next = nullptr;
    for (const PvPSessionsCfg& season : PvPSessionsCfgMgr::Instance().Dict()) {
        // The end is exclusive: at its `endTime` a season is over, and one starting in that second
        // is found instead.
        if (season.startTime <= now && now < season.endTime) return &season;
        // Keeps the first future row met, which is the nearest season as long as the table is
        // sorted by start time.
        if (!next && season.startTime > now) next = &season;
    }
    return next;
}

// Level 3 gives "3_n" for the free reward and "3_s" for the pass reward. The keys are kept in the
// player's record, so another format would make claimed rewards collectable again.
std::string ClaimKey(int level, bool isAdv) {
    return fmt::format("{}_{}", level, isAdv ? 's' : 'n');
}

/// Counted once the player has seen how the season before this one ended.
std::string SeasonEndSeenKey(int season) {
    return fmt::format("pvp_season_end_seen_{}", season);
}

}  // namespace

// Both arguments are kept by address and must outlive their use here.
void PvPMgr::Init(PvPVo& vo, PassLevels& pvpTokenRewardsVo) {
    data = &vo;
    pvpTokenRewards = &pvpTokenRewardsVo;
    TimeAutoReset::AddToTimeAutoReset(vo.dailyTimeCounter);
    // A season still marked active is left alone even if its time is up: the next `Tick` ends it
    // and sends the event.
    if (!IsActive()) FindNextActivity();
    Game::user->On(User::Event::StageChange, this, &PvPMgr::OnStageChanged);
}

void PvPMgr::Tick(float) {
    if (!IsActive()) {
        const bool isRunning =
            Tools::GetSystemTimeInSeconds() >= data->startTime && ActivityLeftTimeInSeconds() > 0;
        // Time alone does not start a season; the player must have reached the arena's stage as
        // well.
        if (!HasReachedArena() || !isRunning) return;
        data->isActive = true;
        return Emit(Event::ActivityStarted);
    }
    if (ActivityLeftTimeInSeconds() <= 0) {
        // Cleared before the next season is looked up, because `FindNextActivity` ticks again and
        // can start a season only from the inactive state.
        data->isActive = false;
        Emit(Event::ActivityEnded);
        FindNextActivity();
    }
    if (data->dailyTimeCounter.Count() == 0) {
        // Marks the day as handled, so the reset does not run again until the count is back at 0.
        data->dailyTimeCounter.SetCount(1);
        DailyReset();
    }
}

void PvPMgr::FindNextActivity() {
    const PvPSessionsCfg* season = FindSeason(Tools::GetSystemTimeInSeconds());
    // With no season running or to come, the record keeps the old one.
    if (!season) return;
    data->sessionId = season->ID;
    data->startTime = season->startTime;
    data->endTime = season->endTime;
    data->battlePassRewardGroup = season->battlePassRewardGroup;
    pvpTokenRewards->clear();
    // Below the arena's stage the list stays empty, which tells `OnStageChanged` to fill it later.
    if (HasReachedArena()) InitRewards();
    SessionRefresh();
    // Starts a season that is already running without waiting for a frame. The arena is inactive
    // whenever this is reached, so the call cannot lead back here.
    Tick(0);
}

/// Placement, bought challenges and the defence team outlast a season; nothing else does.
void PvPMgr::SessionRefresh() {
    data->leftChallengeCount = PvPVo::DailyFreeChallengeCount;
    data->todayBuyChallengeCount = data->leftTokenChallengeCount = 0;
    // A final score of 1200 moves to `data->lastScore`, which `UnseenSeasonEndScore` reads, and
    // the new season starts at 0. The manager's own `lastScore` is another value, that of the last
    // fight.
    data->lastScore = std::exchange(data->score, 0);
    data->collectedRewardScore = data->tokenScore = 0;
    data->isTokenBuyed = false;
    data->challengeCollectedRewards.clear();
}

// Appends, so the list has to be empty beforehand; both callers see to that.
void PvPMgr::InitRewards() {
    const auto parse = [](int type, int count, int param) {
        return Game::rewardMgr->ParseSingleReward(type, std::to_string(count), param)
            .value_or(RewardData());
    };
    for (const PvPTokenRewardCfg& row : PvPTokenRewardCfgMgr::Instance().Dict()) {
        if (row.group != data->battlePassRewardGroup) continue;
        pvpTokenRewards->push_back(std::make_shared<PvPTokenRewardVo>(PvPTokenRewardVo{
            row.level, parse(row.rewardType, row.rewardCount, row.rewardParam),
            parse(row.tokenRewardType, row.tokenRewardCount, row.tokenRewardParam)}));
    }
}

void PvPMgr::OnStageChanged() {
    if (!HasReachedArena()) return;
    // The season found at the start may have ended while the arena was still out of reach.
    if (!IsActive() && ActivityLeftTimeInSeconds() <= 0) FindNextActivity();
    // Also true when `FindNextActivity` has just filled the list; going on would add every level
    // twice.
    if (!pvpTokenRewards->empty()) return;
    InitRewards();
    Emit(Event::RedPointChanged);
}

int64_t PvPMgr::ActivityLeftTimeInSeconds() const {
    return data->endTime - Tools::GetSystemTimeInSeconds();
}

bool PvPMgr::IsShowRed() const {
    return HasReachedArena() && data->isShowRed;
}

void PvPMgr::SetIsShowRed(bool value) {
    data->isShowRed = value;
    Emit(Event::RedPointChanged);
}

void PvPMgr::SetScore(int score) {
    // The assignment is evaluated first, so the record already holds the new score when the event
    // goes out.
    Emit(Event::ScoreChanged, data->score = score);
}
void PvPMgr::SetMyRank(int rank) {
    Emit(Event::RankChanged, myRank = rank);
}

RewardList PvPMgr::CollectScoreRewards() {
    RewardList rewards;
    for (const PvPScoreRewardCfg& row : PvPScoreRewardCfgMgr::Instance().Dict()) {
        // With 100 collected and a score of 300, milestones at 200 and 300 are paid and the one at
        // 100 is not.
        if (CollectedRewardScore() < row.score && row.score <= Score()) {
            rewards.emplace_back(row.rewardType, row.rewardCount);
        }
    }
    if (rewards.empty()) return rewards;
    Game::rewardMgr->ApplyReward(rewards, "PvPPage");
    // Goes up to the score itself, not just to the last milestone paid. It stays there when the
    // score drops, so climbing back pays nothing twice.
    SetCollectedRewardScore(std::max(CollectedRewardScore(), Score()));
    Game::user->Save();
    return rewards;
}

const PvPRankCfg* PvPMgr::GetRankByScore(int score) {
    const PvPRankCfg* reached = nullptr;
    for (const PvPRankCfg& rank : PvPRankCfgMgr::Instance().Dict()) {
        // The last row that is reached wins, so the table must rise by score. With ranks at 0, 100
        // and 200, a score of 150 gets the second.
        if (!reached || rank.score <= score) reached = &rank;
    }
    return reached;
}

int PvPMgr::UnseenSeasonEndScore() const {
    const bool isSeen = Game::user->GetRecordAccum(SeasonEndSeenKey(data->sessionId)) > 0;
    return isSeen ? 0 : data->lastScore;
}

void PvPMgr::MarkSeasonEndSeen() {
    Game::user->AddRecordAccum(SeasonEndSeenKey(data->sessionId), 1);
}

int PvPMgr::GetPvPRankLevelByScore(int score) {
    const PvPRankCfg* rank = GetRankByScore(score);
    // The look-up falls back to the lowest rank even when it is not reached, hence the second
    // comparison; such a score counts as level 1, as does an empty table.
    return rank && rank->score <= score ? rank->rarity : 1;
}

std::string PvPMgr::GetPvPRankLevelNameByScore(int score) {
    const PvPRankCfg* rank = GetRankByScore(score);
    return rank ? Localization::Get(rank->name) + " " + rank->title : "";
}

RewardList PvPMgr::GetSessionRewardByScore(int score) {
    const PvPRankCfg* rank = GetRankByScore(score);
    if (!rank) return {};
    RewardList rewards;
    rewards.emplace_back(PropType::Diamond, rank->seasonRewardDiamons, 0);
    rewards.emplace_back(rank->seasonRewardKeyType, rank->seasonRewardKeyCount, 0);
    if (rank->seasonRewardAvator > 0) {
        // The frame's id travels as the parameter; the count is 1.
        rewards.emplace_back(PropType::AvatarFrame, 1, rank->seasonRewardAvator);
    }
    return rewards;
}

int PvPMgr::GetLeftChallengeCount() const {
    return data->leftTokenChallengeCount + data->leftChallengeCount + data->leftBuyedChallengeCount;
}

void PvPMgr::SetLeftBuyedChallengeCount(int count) {
    Emit(Event::ChanllengeCountChanged, data->leftBuyedChallengeCount = count);
}

void PvPMgr::SubOneChallengeCount() {
    // Takes from the first pool that has any: 0, 2 and 5 become 0, 1 and 5. With all three empty
    // nothing changes and no event is sent.
    for (int* left : {&data->leftTokenChallengeCount, &data->leftChallengeCount,
                      &data->leftBuyedChallengeCount}) {
        if (*left <= 0) continue;
        --*left;
        return Emit(Event::ChanllengeCountChanged, GetLeftChallengeCount());
    }
}

void PvPMgr::DailyReset() {
    // Set, not added, so unused free challenges do not pile up. Bought ones are left alone and
    // carry over.
    data->leftChallengeCount = PvPVo::DailyFreeChallengeCount;
    data->leftTokenChallengeCount = IsTokenActive() ? DailyTokenChallengeCount : 0;
    data->todayBuyChallengeCount = 0;
    data->todayFightCount = data->todayWinCount = 0;
    SetIsShowRed(true);
    Emit(Event::ChanllengeCountChanged, GetLeftChallengeCount());
}

void PvPMgr::ActiveToken() {
    data->isTokenBuyed = true;
    // Today's pass challenges come at once instead of with the next daily reset.
    data->leftTokenChallengeCount = DailyTokenChallengeCount;
    Game::user->Save();
    Emit(Event::ChanllengeCountChanged, GetLeftChallengeCount());
    Emit(Event::TokenActived);
}

void PvPMgr::BuyToken(std::function<void()> onPaid) {
    if (IsTokenActive()) return;
    IAPMgr::Purchase(TokenProductId, TokenPrice, [onPaid = std::move(onPaid)](bool) {
        // A store may report one order twice; the pass and its challenges come once.
        if (Game::pvpMgr->IsTokenActive()) return;
        // Goes through the game's manager and captures nothing but `onPaid`, so it does not depend
        // on the page that asked.
        Game::pvpMgr->ActiveToken();
        if (onPaid) onPaid();
    });
}

void PvPMgr::SetTokenScore(int score) {
    Emit(Event::TokenScoreChanged, data->tokenScore = score);
}
int PvPMgr::GetTokenScoreLevel() const {
    return TokenScore() / kPointsPerPassLevel;
}

int PvPMgr::GetTokenProgressScore() const {
    // The shift by one keeps a finished level full: 3 points give 3, and 4 give 1.
    return TokenScore() > 0 ? (TokenScore() - 1) % kPointsPerPassLevel + 1 : 0;
}

RewardState PvPMgr::GetTokenRewardState(int level, bool isAdv) const {
    // Checked before the claims, so a pass reward reads as locked while there is no pass. Level 2
    // opens at 6 points.
    if ((isAdv && !IsTokenActive()) || GetTokenScoreLevel() < level) return RewardState::Locked;
    const bool isClaimed =
        std::ranges::count(data->challengeCollectedRewards, ClaimKey(level, isAdv)) > 0;
    return isClaimed ? RewardState::Collected : RewardState::CanCollect;
}

// Neither checks the state nor saves; the caller does both.
void PvPMgr::MarkTokenRewardCollected(int level, bool isAdv) {
    data->challengeCollectedRewards.push_back(ClaimKey(level, isAdv));
    Emit(Event::TokenRewardCollected);
}

PvPMgr::PassLevels PvPMgr::GetCanCollectedTokenRewards() const {
    PassLevels levels = *pvpTokenRewards;
    std::erase_if(levels, [this](const auto& entry) {
        // A level drops out only when neither of its rewards can be taken.
        return GetTokenRewardState(entry->level, false) != RewardState::CanCollect &&
               GetTokenRewardState(entry->level, true) != RewardState::CanCollect;
    });
    return levels;
}
