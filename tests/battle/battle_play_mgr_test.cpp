/*
 * Plays battle logs through the player of a booted game and checks what is left on the units
 * afterwards. The logs come from fights computed by the battle manager or are scripted entry by
 * entry where a test needs known timings. Either way the log's units go to the scene view first,
 * then the player is ticked until its callback sets isFinished. The log has to be complete before
 * playing starts.
 */
#include "battle/playback/battle_play_mgr.h"

#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/fight/battle_unit.h"
#include "battle/random_teams.h"
#include "battle/scene/battle_effects.h"
#include "battle/scene/battle_scene_view.h"
#include "battle/scene/battle_unit_view.h"
#include "cards/global.h"
#include "config/card_tables.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace {

// A null record becomes a null card, so a gap in a team keeps its slot. The resize then fills a
// short list up to MaxUnitCount with nulls.
BattleMgr::Cards CardsOf(const CardVoList& records) {
    BattleMgr::Cards cards;
    for (const auto& record : records) {
        cards.push_back(record ? std::make_shared<Card>(record, true) : nullptr);
    }
    cards.resize(BattleMgr::MaxUnitCount);
    return cards;
}

class Playback : public GameTest {
protected:
    void SetUp() override {
        Boot();
        player = Game::battlePlayMgr;
        SetUpBattle({}, {});
        Game::battleMgr->ShowBattle();
        field = Scene::World()->GetInChildren<BattleSceneView>();
    }

    static void SetUpBattle(const CardVoList& left, const CardVoList& right, int seed = 1) {
        const auto battle = std::make_shared<BattleData>();
        battle->randSeed = seed;
        Game::battleMgr->Init(CardsOf(left), CardsOf(right), battle);
    }

    /// Fights unseen, so that nothing but the playback touches the units afterwards.
    void FightOut(const CardVoList& left, const CardVoList& right, int seed) {
        SetUpBattle(left, right, seed);
        Game::battleMgr->StartBattle();
    }

    void StartPlaying(const BattleLog& log) {
        field->InitUnits(log.MyUnits(), log.OtherUnits());
        // Cleared before Play, so that a callback made from within Play itself would not be lost.
        isFinished = false;
        player->Play(log, [this] { isFinished = true; });
    }

    /// Answers the seconds that it took.
    float PlayOut(float step) {
        // The bound keeps an endless playback from hanging the test: at a step of 0.01 s it gives
        // up after 1000 s, with isFinished still false.
        int ticks = 0;
        for (; !isFinished && ticks < 100'000; ++ticks) player->Tick(step);
        return static_cast<float>(ticks) * step;
    }

    /// One fighter a side, and entries that do nothing but take their time.
    BattleLog Script(const std::vector<std::pair<int, BattleActionType>>& entries,
                     int attackerId = kSwordsman, int skillId = 11) {
        const auto fighter = [](int id) {
            return CardVo::Make(id, Global::GetCardMinStarById(id), 1);
        };
        SetUpBattle({fighter(attackerId)}, {fighter(kSwordsman)});
        BattleLog log;
        log.Init(Game::battleMgr->GetMyUnits(), Game::battleMgr->GetOppositeUnits(), 1);
        for (const auto& [round, type] : entries) {
            log.SetRound(round);
            BattleActionVo& entry = log.AddAction(type);
            entry.SetActor(*log.MyUnits()[0]);
            entry.SetTarget(*log.OtherUnits()[0]);
            entry.skillId = skillId;
            // One hit point can be told from a full unit, so a test sees whether the entry took
            // effect without computing a fight.
            entry.hp = 1;
        }
        return log;
    }

    static constexpr int kSwordsman = 55;
    static constexpr int kArcher = 4;

    BattlePlayMgr* player = nullptr;
    BattleSceneView* field = nullptr;
    bool isFinished = false;
};

/// In batches that can run side by side. The parameter is a batch's first seed.
class RandomPlayback : public Playback, public testing::WithParamInterface<int> {};
constexpr int kBatchSize = 400;

/// Hit points and maximum, slot by slot.
using Standing = std::vector<std::tuple<const BattleUnit*, double, double>>;

Standing StandingOf(const std::vector<const BattleUnit*>& units) {
    Standing standing;
    // An empty slot still gives a row, with a null unit and zeros. Comparing two standings thus
    // also compares who stands where.
    for (const BattleUnit* unit : units) {
        standing.emplace_back(unit, unit ? unit->PeekHp() : 0, unit ? unit->GetMaxHp() : 0);
    }
    return standing;
}

}  // namespace

// The parameters are 0, 400, 800, 1200 and 1600, as the end of 2000 is left out. With 400 seeds
// each, the batches cover 0 to 1999 without overlap.
INSTANTIATE_TEST_SUITE_P(Batches, RandomPlayback, testing::Range(0, 2000, kBatchSize));

TEST_P(RandomPlayback, FightsEndOnTheComputedHitPointsAndPlaces) {
    Random::Seed(GetParam());
    for (int seed = GetParam(); seed < GetParam() + kBatchSize; ++seed) {
        const int level = Random::Range(1, 1000);
        FightOut(RandomTeam(level), RandomTeam(level), seed);
        std::vector<const BattleUnit*> units;
        for (const auto& unit : Game::battleMgr->GetMyUnits()) units.push_back(unit.get());
        for (const auto& unit : Game::battleMgr->GetOppositeUnits()) units.push_back(unit.get());
        // Taken before the playback starts, because that changes the hit points of the very same
        // units.
        const Standing computed = StandingOf(units);

        StartPlaying(Game::battleMgr->GetLog());
        // As it is watched, and as it is skipped.
        PlayOut(seed % 10 == 0 ? 0.25f : 100);
        ASSERT_TRUE(isFinished) << seed;
        units.clear();
        for (const BattleUnitView* view : field->AllViews()) units.push_back(view->GetUnit());
        ASSERT_EQ(StandingOf(units), computed) << seed;
        Scene::Step();
    }
}

TEST_F(Playback, ActionsOfOneRoundAndKindPlayTogether) {
    using enum BattleActionType;
    // Each sum starts with a 0.5 s lead-in, save for the empty log. In the first filled case the
    // two normal attacks share 3 s and the skill attack of round 2 adds 2 s, 5.5 s in all. An
    // answering blow behind a skill attack adds no time, but one in front takes 4 s of its own. In
    // the last case the swap adds nothing and does not part the two skill attacks of round 3,
    // which share 2 s.
    const std::pair<std::vector<std::pair<int, BattleActionType>>, float> cases[] = {
        {{}, 0},
        {{{1, NormalAttack}, {1, NormalAttack}, {2, SkillAttack}}, 0.5f + 3 + 2},
        {{{1, NormalAttack}, {2, NormalAttack}}, 0.5f + 3 + 3},
        {{{1, SkillAttack}, {1, SkillAttackBack}, {1, SkillAttack}, {1, Buff}}, 0.5f + 2 + 1.2f},
        {{{1, SkillAttackBack}, {1, SkillAttack}}, 0.5f + 4 + 2},
        {{{3, SkillAttack}, {4, SkillSwapCard}, {3, SkillAttack}}, 0.5f + 2},
    };
    for (const auto& [entries, seconds] : cases) {
        const BattleLog log = Script(entries);
        StartPlaying(log);
        EXPECT_NEAR(PlayOut(0.01f), seconds, 0.05f);
    }
}

TEST_F(Playback, ABlowCountsAfterTwoSecondsAndNeverOnceStopped) {
    for (const bool isStopped : {true, false}) {
        const BattleLog log = Script({{1, BattleActionType::NormalAttack}});
        BattleUnit& victim = *log.OtherUnits()[0];
        StartPlaying(log);
        // The blow lands 2 s after the 0.5 s lead-in, so at 2.5 s. The checks at 2.4 s and 2.6 s
        // stand on either side of it, and the one at 4.6 s lies past the end at 3.5 s.
        Play(2.4);
        EXPECT_EQ(victim.GetHpPercent(), 1);
        if (isStopped) player->Stop();
        Play(0.2);
        EXPECT_EQ(victim.GetHp() == 1, !isStopped);
        Play(2);
        EXPECT_EQ(isFinished, !isStopped);
    }
}

TEST_F(Playback, StoppingTakesAwayTheShotsInFlightAndTheFlash) {
    const BattleLog log = Script({{1, BattleActionType::NormalAttack}}, kArcher);
    StartPlaying(log);
    const auto shotsInFlight = [this] {
        return std::ranges::count_if(
            field->GetNode()->GetAllInChildren<Bullet>(),
            [](Bullet* shot) { return shot->GetNode()->IsActiveInHierarchy(); });
    };
    const Skeleton& victim =
        *field->ViewsOf(false)[0]->GetNode()->Find("skeletonAnimation")->Get<Skeleton>();
    // The arrow leaves at 0.7 s and lands at 1 s; the victim flashes from 0.8 s.
    Play(0.85);
    ASSERT_EQ(shotsInFlight(), 1);
    ASSERT_EQ(victim.GetMaterial(), Material::White);
    player->Stop();
    EXPECT_EQ(shotsInFlight(), 0);
    EXPECT_EQ(victim.GetMaterial(), Material::Default);
}

TEST_F(Playback, AMissingEffectIsPassedOverAndTheBlowStillLands) {
    constexpr int kWithoutPicture = 99'001;
    SkillCfgMgr::Instance().Add({.ID = kWithoutPicture,
                                 .type = static_cast<int>(SkillType::BattleBuff),
                                 .hitEffectRes = "nowhere",
                                 .hitEffectAnimation = "boom"});
    const BattleLog log =
        Script({{1, BattleActionType::SkillAttack}, {2, BattleActionType::NormalAttack}},
               kSwordsman, kWithoutPicture);
    StartPlaying(log);
    // The skill attack keeps its usual 2 s although its effect cannot be found.
    EXPECT_NEAR(PlayOut(0.01f), 0.5f + 2 + 3, 0.05f);
    EXPECT_EQ(log.OtherUnits()[0]->GetHp(), 1);
}

TEST(RisingNumber, SaysWhatAHitOrAHealChangedAndNothingForNoChange) {
    EXPECT_EQ(BattleUnitView::RisingNumber('-', 37), "-37");
    EXPECT_EQ(BattleUnitView::RisingNumber('-', 12500), "-12.50K");
    EXPECT_EQ(BattleUnitView::RisingNumber('+', 8), "+8");
    // The sign is put in front of the amount, so -3 would otherwise come out with a doubled minus.
    // Negative zero equals zero, yet a formatter may print its sign.
    for (const double none : {0.0, -0.0, -3.0}) {
        EXPECT_EQ(BattleUnitView::RisingNumber('-', none), "") << none;
    }
}
