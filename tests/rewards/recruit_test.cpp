/*
 * Tests recruiting from the draw of a single card up to whole orders, with the score milestones
 * and the featured pools that expire. Calls to RandomRewardCards check which cards come out, while
 * DoRecruit and DoRecruitMax also cover payment, totals and score. Some tests add rows of their
 * own to the config tables, under ids from 9000 up, to get a bag whose content is known.
 */
#include "base/clock.h"
#include "base/log.h"
#include "cards/cards_mgr.h"
#include "config/card_tables.h"
#include "config/recruit_tables.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "support/game_test.h"
#include "support/odds.h"

namespace {

constexpr PropType kTicket = PropType::NormalRecruitTicket;

// Starts at the stage that unlocks the milestones, with 100 diamonds, and keeps the normal pool at
// hand.
struct Recruitment : GameTest {
    void SetUp() override {
        UserVo record;
        record.stage = RecruitAccumMgr::UnlockStage;
        record.diamond = 100;
        Boot(record);
        pool = Game::recruitMgr->GetRecruitByType(RecruitType::Normal);
    }

    // An order for one card at a cost of one unit of the given price, drawn from the pool's first
    // bag.
    RecruitInfo Single(PropType price) const {
        return {price, 1, 1, pool->GetDataCfg().cardBagId1};
    }

    std::shared_ptr<Recruit> pool;
};

}  // namespace

TEST_F(Recruitment, TicketsFollowTheScriptAndEveryTenthCardIsGuaranteed) {
    const auto draw = [&](PropType price) {
        return Game::recruitMgr->RandomRewardCards(*pool, Single(price)).at(0).param;
    };
    // A draw for diamonds comes first to show that it does not use up a step of the script: the
    // first ticket must still give the first row.
    draw(PropType::Diamond);
    for (const SpecialRecruitCfg& row : SpecialRecruitCfgMgr::Instance().Dict()) {
        if (RecruitType{row.recruitType} != RecruitType::Normal) continue;
        EXPECT_EQ(draw(kTicket), row.pirate);
    }
    // The next card is the twentieth, a guaranteed one. All 20 draws expect the guarantee, so
    // RandomRewardCards must leave the total at 19. The guaranteed quality is the last decimal
    // digit of luckDraw.
    pool->SetTotalNum(19);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(CardCfgMgr::Instance().GetDataByID(draw(kTicket))->quality,
                  pool->GetDataCfg().luckDraw % 10);
    }
}

TEST_F(Recruitment, ABagDrawsEachCaptainAsOftenAsItsWeightAmongThoseUnlocked) {
    CardBagCfgMgr::Instance().Add({.ID = 9000, .chanceType = "test", .chanceBag = {1}});
    // Captain, weight, the island that unlocks the row.
    const std::tuple<int, int, int> rows[] = {
        {28, 0, 0}, {29, 2, 0}, {30, 1, 0}, {31, 1, 0}, {32, 50, 99}};
    std::map<int, double> weights;
    for (const auto& [captain, weight, island] : rows) {
        CardChanceCfgMgr::Instance().Add({.ID = 9000 + captain,
                                          .type = "test",
                                          .bag = 1,
                                          .pirate = captain,
                                          .weight = weight,
                                          .unlockIsland = island});
        weights[captain] = island > RecruitAccumMgr::UnlockStage ? 0 : weight;
    }
    ExpectOdds([] { return Game::recruitMgr->RandomRewardCardsById(9000).at(0).param; }, weights,
               20'000);
}

TEST_F(Recruitment, ATenthCardIsGuaranteedEvenWhenItsBagGaveNothing) {
    // The bag's one pick names a captain who does not exist; its second entry has no rows.
    CardBagCfgMgr::Instance().Add({.ID = 9000, .chanceType = "test", .chanceBag = {1, 2}});
    CardChanceCfgMgr::Instance().Add(
        {.ID = 9001, .type = "test", .bag = 1, .pirate = 28, .weight = 1});
    // Nine cards are counted already, so this draw is the tenth.
    pool->SetTotalNum(9);
    const RewardList cards = Game::recruitMgr->RandomRewardCards(*pool, {kTicket, 1, 1, 9000});
    // Both bag entries fail and each logs an error, yet the guarantee still has to deliver one
    // card.
    EXPECT_EQ(Log::TakeErrors().size(), 2u);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].propType, PropType::Card);
    EXPECT_EQ(CardCfgMgr::Instance().GetDataByID(cards[0].param)->quality,
              pool->GetDataCfg().luckDraw % 10);
}

TEST_F(Recruitment, AllTicketsAreSpentAtOnceAndEarnScore) {
    Game::bagMgr->AddBagProp(kTicket, 25);
    pool->DoRecruitMax();
    EXPECT_EQ(Game::bagMgr->GetSinglePropByType(kTicket)->Count(), 0);
    EXPECT_EQ(pool->TotalNum(), 25);
    int copies = 0;
    // Count() leaves out the first copy: a captain drawn three times counts 1 + 2.
    for (const auto& card : Game::cardsMgr()->OwnedCards()) copies += 1 + card->Count();
    EXPECT_EQ(copies, 25);
    EXPECT_EQ(Game::recruitAccumMgr->GetRecruitAccum().GetCurScore(), 25 * pool->GetAccum());
}

TEST_F(Recruitment, AnOrderWithoutItsBagCostsNothing) {
    // The order costs 60 and 100 are held, so money is no obstacle. Only the bag id -1 stops it,
    // and that must happen before payment.
    pool->DoRecruit({PropType::Diamond, 60, 1, -1});
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_EQ(Game::user->AdCounter(), 100);
    EXPECT_EQ(pool->TotalNum(), 0);
}

TEST_F(Recruitment, WindowsCloseAndTheNextOnesOpen) {
    RecruitAccum& milestones = Game::recruitAccumMgr->GetRecruitAccum();
    milestones.AddScore(milestones.GetRecruitAccumDatas().at(5).score);
    for (int box = 0; box < RecruitAccumMgr::ShowBoxNum; ++box) milestones.ClaimReward(box);
    EXPECT_EQ(milestones.GetStep(), 1);
    EXPECT_FLOAT_EQ(milestones.GetProgressByScore(milestones.GetCurScore()), 1.0f / 3);
    // Only the id is kept, because the pool itself is gone after the time away.
    const int featured = Game::recruitMgr->GetRecruitByType(RecruitType::Stipulate)->GetId();

    Away(100 * Clock::kDay);
    // A little over a second, so that the once-a-second check runs and closes what has expired.
    Play(1.1);
    EXPECT_FALSE(Game::recruitMgr->GetRecruitByType(RecruitType::Stipulate));
    EXPECT_EQ(milestones.GetCurScore(), 0);
    // The closed pool leaves a gap until this call opens the next one, which must not be the same
    // pool again.
    Game::recruitMgr->CheckAddNewStipulateRecruit();
    EXPECT_NE(Game::recruitMgr->GetRecruitByType(RecruitType::Stipulate)->GetId(), featured);
}
