/*
 * Fights whole battles through the battle manager and checks their outcome, reports and payments.
 * A battle is set up by handing teams and a BattleData to Init, then fought to its end by
 * StartBattle; the log, the report and the rewards are taken from the manager afterwards. The
 * tests share that one manager through Game, so each fight begins with a new Init, and the game
 * must be booted first.
 */
#include "battle/battle_mgr.h"

#include "base/record_json.h"
#include "battle/battle_data.h"
#include "battle/random_teams.h"
#include "cards/foreign_card.h"
#include "modes/arena/pvp_record_vo.h"
#include "support/game_test.h"

namespace {

using Battles = GameTest;

// Makes new cards from the text each time, so no fight inherits what an earlier one did to them.
// Empty slots stay as null, which keeps the other cards in their places.
BattleMgr::Cards CardsFromJson(const std::string& text) {
    CardVoList records = FromJsonText<CardVoList>(text).value();
    SanitizeForeignCards(records);
    BattleMgr::Cards cards;
    for (const auto& record : records)
        cards.push_back(record ? std::make_shared<Card>(record, true) : nullptr);
    return cards;
}

/// The whole log as text.
std::string FightOut(const std::string& left, const std::string& right, int seed,
                     BattleFunctionType purpose) {
    const auto battle = std::make_shared<BattleData>();
    // The seed belongs to the battle, so two calls with the same teams and seed must give the same
    // text, whatever was drawn at random elsewhere.
    battle->randSeed = seed;
    battle->battleType = BattleType::PvP;
    battle->battleFunctionType = purpose;
    battle->pvpRecordVo = std::make_shared<PvpRecordVo>();
    Game::battleMgr->Init(CardsFromJson(left), CardsFromJson(right), battle);
    std::string log = Game::battleMgr->StartBattle() ? "won" : "lost";
    for (const auto& action : Game::battleMgr->GetLog().GetAllActions()) {
        log += fmt::format(" {} {} {} {}", action.attackIndex, action.targetIndex, action.damage,
                           action.hp);
        EXPECT_TRUE(action.hp >= 0 && std::isfinite(action.damage));
    }
    return log;
}

}  // namespace

TEST_F(Battles, RandomTeamsOfRealCaptainsFightTheSameFightInAReplay) {
    Boot();
    constexpr int kFights = 2000;
    int wins = 0;
    for (int seed = 1; seed <= kFights; ++seed) {
        // Both sides draw the same level, which makes wins about even: 1000 of the 2000, give or
        // take 400.
        const int level = Random::Range(1, 1000);
        const std::string left = ToJsonText(RandomTeam(level));
        const std::string right = ToJsonText(RandomTeam(level));
        const std::string live = FightOut(left, right, seed, BattleFunctionType::PvpBattle);
        ASSERT_EQ(FightOut(left, right, seed, BattleFunctionType::Replay), live) << seed;
        wins += live.starts_with("won");
    }
    EXPECT_NEAR(wins, kFights / 2, kFights / 5);
}

TEST_F(Battles, AReportCreditsEachCardWithWhatTheOtherSideTook) {
    Boot();
    const std::string team = ToJsonText(CardVoList{CardVo::Make(55, 5, 1), {}, {}, {}, {}});
    FightOut(team, team, 7, BattleFunctionType::Replay);
    Game::battleMgr->CaclPvPReportDetail();
    const PvpRecordVo& record = *Game::battleMgr->GetBattleData()->pvpRecordVo;
    const auto& attacker = record.attackerInfo.cardsReports;
    ASSERT_EQ(attacker.size(), 5u);
    EXPECT_EQ(attacker[0].id, 55);
    EXPECT_GT(attacker[0].dealDamage, 1);
    // Slot 4 is empty and yet carries the maximum, which is the team's highest damage: here that
    // of its one card.
    EXPECT_EQ(attacker[4].maxDamage, attacker[0].dealDamage);
    EXPECT_GT(record.defenderInfo.cardsReports.at(0).receiveDamage, 0);
}

TEST_F(Battles, AnotherPlayersLineUpIsCutOrPaddedToFiveAndStrangersStayAway) {
    Boot();
    constexpr int kUnknownCaptain = 999'999;
    // Seven entries are cut to five, with the 0 leaving its slot empty. Shorter teams are padded,
    // and a captain the tables lack leaves an empty slot too.
    const std::pair<std::vector<int>, std::vector<bool>> cases[] = {
        {{}, {false, false, false, false, false}},
        {{55, kUnknownCaptain}, {true, false, false, false, false}},
        {{0, 55, 55, 55, 55, 55, 55}, {false, true, true, true, true}},
    };
    for (const auto& [ids, present] : cases) {
        const auto battle = std::make_shared<BattleData>();
        for (int id : ids) battle->rightCards.push_back(id > 0 ? CardVo::Make(id, 5, 1) : nullptr);
        std::vector<int> team{55, 0, 0, 0, 0};
        Game::battleMgr->Init(team, battle);
        std::vector<bool> seen;
        for (const auto& unit : Game::battleMgr->GetOppositeUnits())
            seen.push_back(unit != nullptr);
        EXPECT_EQ(seen, present) << ids.size();
        const bool isWon = Game::battleMgr->StartBattle();
        if (ids.empty()) {
            EXPECT_TRUE(isWon) << "nobody to fight";
        }
    }
}

TEST_F(Battles, ASuperVipIsPaidAnIslandBattlesRewardsTwiceAsTheyAreShown) {
    Boot();
    // Of the four combinations just one doubles: a super VIP in an island battle gets 10, the
    // others 5.
    for (const bool isSVip : {false, true}) {
        Game::user->Data().sVip.isGmOpen = isSVip;
        for (const auto purpose : {BattleFunctionType::IslandBattle, BattleFunctionType::None}) {
            const auto battle = std::make_shared<BattleData>();
            battle->battleFunctionType = purpose;
            battle->rewards = {{PropType::Diamond, 5.0}};
            std::vector<int> team{55, 0, 0, 0, 0};
            Game::battleMgr->Init(team, battle);
            ASSERT_TRUE(Game::battleMgr->StartBattle()) << "nobody to fight";
            // Read anew each round, as the balance grows from one to the next.
            const int before = Game::user->AdCounter();
            Game::battleMgr->CollectVictory();
            const bool isDoubled = isSVip && purpose == BattleFunctionType::IslandBattle;
            EXPECT_EQ(Game::user->AdCounter(), before + (isDoubled ? 10 : 5)) << isSVip;
            Game::battleMgr->CollectVictory();
            EXPECT_EQ(Game::user->AdCounter(), before + (isDoubled ? 10 : 5))
                << "a second Collect pays nothing";
        }
    }
}
