// Entering the arena, buying challenges, taking a fight's result, the pass's rewards, and the
// hall of fame's like.

#include "base/log.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_rank_vo.h"
#include "net/client/server_api.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

namespace {

constexpr int kRanksLoadedOnEntry = 20;

}  // namespace

// Runs as a chain of server calls: log in if offline, load the arena, then fetch the rank.
// `onEntered` waits for the last answer, so a page opened by it already has score, season and
// rank.
void PvPMgr::EnterArena(std::function<void()> onEntered, std::function<void()> onFailed) {
    EventAnalyticsMgr::LogEvent("pvp_entry");
    const auto fail = [onFailed](const char* textKey) {
        TipMgr::HideLoading();
        TipMgr::Show(Localization::Get(textKey));
        if (onFailed) onFailed();
    };
    TipMgr::ShowLoading();
    if (!Game::serverAPI->IsOnline()) {
        return Game::serverAPI->LoginServer(this, Game::user->GetId(),
                                            [=, this](ServerCode, int64_t) {
                                                if (!Game::serverAPI->IsOnline())
                                                    return fail("HomeBottomPage_offline");
                                                TipMgr::HideLoading();
                                                // Starts over from the top; being online now, it
                                                // takes the branch below.
                                                EnterArena(onEntered, onFailed);
                                            });
    }
    Game::serverAPI->LoadArena(this, [=, this](ServerCode code, int score, int initScore,
                                               int seasonId, int64_t endTime, ArenaCounts counted) {
        if (code != ServerCode::OK) return fail("PvpPage_serverError");
        SetScore(score);
        TakeServerCounts(counted);
        // Stored here and in the record alike, which is what makes `IsSeasonCurrent` true until
        // the record moves on to another season.
        ServerSessionId = seasonId;
        InitScore = initScore;
        data->endTime = endTime;
        data->sessionId = seasonId;
        // Milestones up to the starting score count as paid. With an `initScore` of 1000,
        // `CollectScoreRewards` pays only those above 1000; the maximum keeps a higher mark from
        // being lowered and paid again.
        data->collectedRewardScore = std::max(data->collectedRewardScore, initScore);
        // Only the player's own rank is used, the rows are dropped. Score and season stay stored
        // even if this call fails.
        Game::serverAPI->GetRankList(
            this, 1, kRanksLoadedOnEntry,
            [=, this](std::vector<PvpRankVo>, int rank) {
                SetMyRank(rank);
                TipMgr::HideLoading();
                if (onEntered) onEntered();
            },
            [onFailed] {
                TipMgr::HideLoading();
                if (onFailed) onFailed();
            });
    });
}

int PvPMgr::NextChallengesPrice() const {
    const auto& prices = ConstDefine::PvpBuyCountCost;
    const int bought = TodayBuyChallengCount();
    // The day's purchases so far are the index of the next price: with three prices, the third
    // purchase costs `prices[2]` and a fourth finds none and gets 0.
    return bought >= 0 && bought < static_cast<int>(prices.size()) ? prices[bought] : 0;
}

PvPMgr::Purchase PvPMgr::BuyChallenges() {
    // Read before the day's count goes up, since the count selects the price.
    const int price = NextChallengesPrice();
    if (price == 0) return Purchase::AtLimit;
    if (!Game::user->IsDiamondEnough(price)) return Purchase::TooFewDiamonds;
    // Raised before the event below, so that the event counts this purchase too.
    SetTodayBuyChallengCount(TodayBuyChallengCount() + 1);
    Game::user->AddDiamond(-price, "PvPChanllegeCount");
    EventAnalyticsMgr::LogEvent("pvp_buy_challengecount", "todayBuyCount", TodayBuyChallengCount());
    SetLeftBuyedChallengeCount(LeftBuyedChallengeCount() + ChallengesPerPurchase);
    Game::user->MarkDataDirty();
    return Purchase::Bought;
}

std::optional<int> PvPMgr::TakeFightResult(bool isWin) {
    Log::Info("Arena fight {}", isWin ? "won" : "lost");
    // Set by the server's answer in `UploadBattleRecord`. Before that, `lastScore` is only the
    // score from before the fight, so nothing is taken over, logged or counted for tasks.
    if (!IsPvpUploaded) return std::nullopt;
    SetScore(GetLastBattleScore());
    const int change = GetLastBattleScoreChanged();
    EventAnalyticsMgr::LogEvent("pvp_challenge", {{"score", Score()}, {"scoreChanged", change}});
    if (isWin) Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::BattleCompleted, 1);
    return change;
}

bool PvPMgr::CollectTokenReward(int level, bool isAdv) {
    if (!TakeTokenReward(level, isAdv)) return false;
    Game::user->Save();
    return true;
}

// Kept apart from saving so that `CollectAllTokenRewards` can take many rewards and save once.
bool PvPMgr::TakeTokenReward(int level, bool isAdv) {
    // Refuses a level not yet reached, a pass reward without the pass, and a reward already
    // claimed, so a repeated call pays nothing.
    if (GetTokenRewardState(level, isAdv) != RewardState::CanCollect) return false;
    const auto entry = std::ranges::find(*pvpTokenRewards, level, &PvPTokenRewardVo::level);
    // A level without an entry is refused before anything is paid or marked.
    if (entry == pvpTokenRewards->end()) return false;
    // The pass pays into the bag, which is why its table holds bag props only.
    const RewardData& prize = isAdv ? (*entry)->advReward : (*entry)->normlReward;
    Game::bagMgr->AddBagProp(prize.propType, prize.propNum, prize.param);
    MarkTokenRewardCollected(level, isAdv);
    return true;
}

RewardList PvPMgr::CollectAllTokenRewards() {
    RewardList taken;
    // This list is a copy, so marking rewards as collected does not disturb the loop.
    for (const auto& entry : GetCanCollectedTokenRewards()) {
        for (const bool isAdv : {false, true}) {
            // An entry is listed when either of its rewards can be taken; the other one is refused
            // here and left out of the answer.
            if (TakeTokenReward(entry->level, isAdv))
                taken.push_back(isAdv ? entry->advReward : entry->normlReward);
        }
    }
    if (!taken.empty()) Game::user->Save();
    return taken;
}

bool PvPMgr::CanWorship() const {
    // The stored time is the end of the wait, not the moment of the last like.
    return Game::user->PvpWorshipTime() < Tools::GetSystemTimeInSeconds();
}

int64_t PvPMgr::WorshipLeftSeconds() const {
    // Asking `CanWorship` first keeps a wait long over from giving a negative number.
    return CanWorship() ? 0 : Game::user->PvpWorshipTime() - Tools::GetSystemTimeInSeconds();
}

bool PvPMgr::Worship() {
    if (!CanWorship()) return false;
    Game::user->AddDiamond(WorshipRewardDiamond, "RankRock");
    // A like at second 1000 stores 87399, and as the comparison is strict, the next is possible
    // from 87400.
    Game::user->SetPvpWorshipTime(Tools::GetSystemTimeInSeconds() + WorshipWaitSeconds);
    EventAnalyticsMgr::LogEvent("pvp_hall_of_fame_like");
    Game::user->MarkDataDirty();
    return true;
}
