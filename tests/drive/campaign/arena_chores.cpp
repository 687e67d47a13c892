/*
 * Plays the arena in small steps, because the server's answers arrive between calls. Prepare sets
 * a defence team, settles the last fight, enters the season and fetches opponents; Fight then
 * takes the weakest of them and raises isFightUploading, which blocks further fights until Prepare
 * has seen the upload finish. Callbacks lower isWaiting or set hasFailed, and a failure stops
 * Prepare until the next visit begins.
 */
#include "base/clock.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "drive/campaign/chores.h"
#include "modes/arena/pvp_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

PvPMgr& Arena() {
    return *Game::pvpMgr;
}

/// Offline there is no arena: it lives on the server.
bool IsOpen() {
    return ConstDefine::IsNetOpen && Game::user->Stage() >= ConstDefine::UnlockPvP &&
           Arena().IsActive();
}

/// The weakest on the list is the one a free player picks to win.
const PlayerProfileVo* Weakest(const std::vector<PlayerProfileVo>& opponents) {
    // On an empty list min_element gives end, which becomes null. The pointer leads into the
    // caller's list and is good only until that list changes.
    const auto weakest = std::ranges::min_element(opponents, {}, &PlayerProfileVo::power);
    return weakest == opponents.end() ? nullptr : &*weakest;
}

}  // namespace

bool ArenaChores::Prepare() {
    if (!IsOpen() || isWaiting || hasFailed) return false;
    // A team of zeros counts as unset, and so does an empty one, for which all_of is true.
    if (std::ranges::all_of(Arena().DefendeTeam(), [](int id) { return id == 0; })) {
        Arena().DefendeTeam() = Game::user->BattleTeam();
        Game::user->TrySyncPlayerProfile(1);
        return true;
    }
    // Settled before the count of challenges is looked at; otherwise the result of the day's last
    // fight would never be taken.
    if (isFightUploading) {
        if (!Arena().IsPvpUploaded) return false;
        isFightUploading = false;
        Arena().TakeFightResult(lastFightWon);
        Arena().CollectScoreRewards();
        // An empty list makes a later call fetch new opponents for the next fight.
        opponents.clear();
        return true;
    }
    if (Arena().GetLeftChallengeCount() == 0) return false;
    // Both callbacks hold this, so the object must outlive a request that is still under way.
    const auto whenAnswered = [this] { isWaiting = false; };
    const auto whenFailed = [this] { isWaiting = false, hasFailed = true; };
    if (!hasEntered || !Arena().IsSeasonCurrent()) {
        // The flags are raised before the call, so an answer that comes back during it is not
        // overwritten.
        isWaiting = hasEntered = true;
        Arena().EnterArena(whenAnswered, whenFailed);
        return true;
    }
    if (opponents.empty()) {
        isWaiting = true;
        Arena().GetChallengeList(
            [this](std::vector<PlayerProfileVo> list) {
                opponents = std::move(list);
                isWaiting = false;
            },
            whenFailed);
        return true;
    }
    return false;
}

bool ArenaChores::Fight() {
    const PlayerProfileVo* opponent = Weakest(opponents);
    if (!IsOpen() || isWaiting || isFightUploading || !opponent) return false;
    if (Arena().GetLeftChallengeCount() == 0 || !Arena().IsSeasonCurrent()) return false;
    // A fight of its own each time, as the screen's would be.
    const int seed = static_cast<int>(Clock::NowSeconds() % 1'000'000 + 1);
    const std::shared_ptr<BattleData> battle = Arena().GetBattleData(*opponent);
    battle->randSeed = seed;
    Arena().RevegeReportId.clear();
    // Lowered before the upload, since Prepare waits for it to rise; left over from an earlier
    // fight, it would settle this one too soon.
    Arena().IsPvpUploaded = false;
    BattleMgr& battles = *Game::battleMgr;
    battles.Init(Game::user->BattleTeam(), battle, {});
    lastFightWon = battles.StartBattle();
    Arena().UploadBattleRecord(*opponent, lastFightWon, seed);
    lastFightWon ? battles.CollectVictory() : battles.EndBattle(false);
    isFightUploading = true;
    return true;
}

bool ArenaChores::Claim() {
    if (!IsOpen()) return false;
    // The hall of fame's like comes with a visit to the island that it stands on.
    if (Arena().Worship()) return true;
    return !Arena().CollectAllTokenRewards().empty();
}
