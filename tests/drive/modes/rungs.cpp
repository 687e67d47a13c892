// `rungs`: how hard the ladder's rungs stand against the crew of a record. For each rung, the
// enemies' level at which the crew still wins half of a fixed set of fights: where a rung's even
// level lies below its neighbours', its crew fights harder than its power says.
// tools/content/fight_worth.py fits what each captain is worth from these lines.

#include <fmt/format.h>

#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "config/battle_tables.h"
#include "drive/failure.h"
#include "drive/mode.h"
#include "drive/player.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

constexpr int kFights = 40;
constexpr int kFirstSeed = 10'000'000;
constexpr int kSeedStep = 7919;

int Wins(const BattleStagesCfg& rung, int level) {
    BattleStagesCfg enemies = rung;
    enemies.enermyLevels.assign(enemies.enermyLevels.size(), level);
    int wins = 0;
    for (int fight = 0; fight < kFights; ++fight) {
        auto battle = std::make_shared<BattleData>(enemies);
        battle->randSeed = kFirstSeed + fight * kSeedStep;
        Game::battleMgr->Init(Game::user->BattleTeam(), battle, [](bool) {});
        wins += Game::battleMgr->StartBattle() ? 1 : 0;
    }
    return wins;
}

/// The highest level at which the crew wins half the fights or more: 0 if it cannot at level 1,
/// the last level if it can there.
int EvenLevel(const BattleStagesCfg& rung) {
    if (Wins(rung, ConstDefine::CardMaxLevel) * 2 >= kFights) return ConstDefine::CardMaxLevel;
    int low = 0;                           // won at, or below every level tried
    int high = ConstDefine::CardMaxLevel;  // lost at
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (Wins(rung, middle) * 2 >= kFights ? low : high) = middle;
    }
    return low;
}

bool MeasureRungs(const PlayerSetup& common, const Mode::Arguments& arguments) {
    const TemporaryFolder scratch;
    PlayerSetup setup = common;
    if (setup.launch.dataDir.empty()) setup.launch.dataDir = scratch.Path() / "data";
    Player::Enter(setup);
    const int count = ParseInt(arguments.at("--count")).value_or(0);
    const int first = ParseInt(arguments.at("--first")).value_or(0);
    const int from = first > 0 ? first : Game::battleStage->GetCurId() + 1;
    for (int id = from; id < from + count; ++id) {
        const BattleStagesCfg* rung = BattleStagesCfgMgr::Instance().GetDataByID(id);
        if (!rung) break;
        if (rung->enermyLevels.empty() || rung->enermyStars.empty())
            throw Failure("rung {} has no enemies", id);
        Json::Array crew(rung->enermyIds.begin(), rung->enermyIds.end());
        const Json line = Json::Object{{"rung", id},
                                       {"boss", rung->isBoss},
                                       {"crew", crew},
                                       {"star", rung->enermyStars.front()},
                                       {"level", rung->enermyLevels.front()},
                                       {"even", EvenLevel(*rung)}};
        fmt::print("{}\n", line.Dump());
    }
    Player::Quit();
    return true;
}

const bool registered = Mode::Register(
    {"rungs",
     "The enemies' level at which the record's crew fights even, rung by rung",
     {{"--count", "How many rungs", "200"}, {"--first", "The first rung; 0: the crew's next", "0"}},
     MeasureRungs});

}  // namespace
