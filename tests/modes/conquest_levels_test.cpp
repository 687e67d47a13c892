#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config/world_tables.h"
#include "modes/conquest/auto_player.h"
#include "modes/conquest/level_map.h"
#include "modes/conquest/level_star.h"
#include "support/game_test.h"

using namespace conquest;

namespace {

/// Each level is played by the bot on these draws of the enemy's chance: a win with all three stars
/// proves that they can be earned, and wins on most draws that the level is not won by luck.
constexpr unsigned kSeeds[] = {1, 2, 3};

struct ConquestLevels : GameTest {};

}  // namespace

TEST_F(ConquestLevels, EveryLevelCanBeWonWithAllThreeStars) {
    Boot();
    const auto& rows = OcupyStageCfgMgr::Instance().Dict();
    ASSERT_EQ(rows.size(), 20u);
    for (const OcupyStageCfg& row : rows) {
        SCOPED_TRACE(LevelName(row.level));
        EXPECT_EQ(row.ID, row.level);
        EXPECT_GT(row.time, 0);
        const std::vector<LevelStar> goals = LevelStar::FromCfg(row.stars);
        ASSERT_EQ(goals.size(), 3u);
        const std::optional<LevelSpec> spec = LoadLevelMap(row.level);
        ASSERT_TRUE(spec);
        std::string reports;
        int perfect = 0;
        int wins = 0;
        for (unsigned seed : kSeeds) {
            std::string report;
            const int stars = PlayOut(*spec, row.level, row.time, goals, seed, &report);
            perfect += stars == 3;
            wins += stars >= 0;
            reports += fmt::format("\n  seed {}: {}", seed, report);
        }
        EXPECT_GE(perfect, 1) << reports;
        EXPECT_GE(wins, 2) << reports;
    }
}

TEST(ConquestProof, TurnsDownALevelThatCannotBeWon) {
    // The enemy's fortress outgrows anything the lone castle can send.
    const std::optional<LevelSpec> spec = ParseLevelMap(R"(<Level>
      <Castle name="a" at="-300 0" owner="our" troops="2" grows="false" roads="b"/>
      <Castle name="b" at="300 0" owner="enemy" level="5" troops="40"/>
    </Level>)");
    ASSERT_TRUE(spec);
    EXPECT_EQ(PlayOut(*spec, 5, 120, LevelStar::FromCfg("1-100;2;4-0"), 1), -1);
    // Winnable, but not within its time goal.
    const std::optional<LevelSpec> slow = ParseLevelMap(R"(<Level>
      <Castle name="a" at="-800 0" owner="our" troops="10" roads="b"/>
      <Castle name="b" at="800 0" owner="enemy" troops="1" grows="false"/>
    </Level>)");
    ASSERT_TRUE(slow);
    EXPECT_EQ(PlayOut(*slow, 1, 120, LevelStar::FromCfg("1-3;2;4-0"), 1), 2);
}

TEST_F(ConquestLevels, AGoalOfOneCastleSaysACastle) {
    Boot();
    const std::pair<const char*, const char*> goals[] = {
        {"3-1-2", "Own a castle of level 2 or more"},
        {"3-2-3", "Own 2 castles of level 3 or more"},
        {"3-1-5", "Own a castle at the highest level"},
        {"3-3-5", "Own 3 castles at the highest level"},
    };
    for (const auto& [cfg, text] : goals) EXPECT_EQ(LevelStar(cfg).GetDescription(), text) << cfg;
}
