/*
 * Boots a whole game and checks the daily shop: which offers a stage draws, what buying and
 * rerolling cost, and how saved offers survive a missing table row. Time moves by Clock::Advance
 * followed by the manager's TickPerSecond, and that pair brings a new day's offers. Tests that
 * need a row of their own fill the tables and add it before they boot.
 */
#include "base/clock.h"
#include "config/shop_tables.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "support/game_test.h"
#include "support/odds.h"

namespace {

class DailyOffers : public GameTest {
protected:
    // The stage and diamonds given here overwrite those in the record; the rest of the record,
    // such as saved offers, goes into the boot as passed.
    void BootWith(int stage, int diamonds, UserVo record = {}) {
        record.stage = stage;
        record.diamond = diamonds;
        Boot(record);
    }
    static DailyShopMgr& Shop() { return *Game::dailyShopMgr; }
};

TEST_F(DailyOffers, AppearWithTheirStageAndShowWhatIsInABox) {
    BootWith(4, 100'000);
    EXPECT_TRUE(Shop().GetDailyShops().empty());
    EXPECT_TRUE(Shop().IsRedShowed());

    // SetStage only changes the player's record; the manager fills its shelves when StageChange is
    // called.
    Game::user->SetStage(Shop().GetUnlockLevel());
    Shop().StageChange();
    EXPECT_FALSE(Shop().IsRedShowed());
    int boxes = 0;
    // The day advances after each pass, so the first pass sees the offers drawn on unlocking.
    // Draws are random, so boxes are summed over twenty days rather than expected on a given one.
    for (int day = 0; day < 20; ++day, Clock::Advance(Clock::kDay), Shop().TickPerSecond()) {
        for (const auto& offer : Shop().GetDailyShops()) {
            const DailyShopCfg& row = offer->GetDataCfg();
            // Counts rows that sell a box. Such an offer must already show the box's content, with
            // the amount taken from the row.
            boxes += PropType{row.propId[0]} == PropType::BoxRandomProp;
            EXPECT_LE(row.minStage, Game::user->Stage());
            EXPECT_NE(offer->GetRewardData().propType, PropType::BoxRandomProp);
            EXPECT_EQ(offer->GetRewardData().propNum, std::stod(row.num[0]));
            EXPECT_EQ(offer->GetSaleRate() > 0, row.discountPrice > 0);
            EXPECT_TRUE(offer->Buy());
            EXPECT_FALSE(offer->Buy());
        }
    }
    EXPECT_GT(boxes, 0);
}

TEST_F(DailyOffers, EachDayDrawsAShelfsOffersAsOftenAsTheirWeightsAmongThoseOfTheStage) {
    constexpr int kStage = 12;
    BootWith(kStage, 0);
    std::map<int, double> weights;
    for (const DailyShopCfg& row : DailyShopCfgMgr::Instance().Dict()) {
        if (row.group != 1) continue;
        // Rows that do not cover stage 12 stay in the map at weight 0, so the expected odds
        // include that they do not come up. Both ends of the range count as inside.
        weights[row.ID] = row.minStage <= kStage && kStage <= row.maxStage ? row.weight : 0;
    }
    // Without a row of weight 0 the odds would say nothing about filtering by stage.
    ASSERT_GT(std::ranges::count(weights | std::views::values, 0), 0) << "a row beyond the stage";
    // Each call is one draw on a new day and answers 0 if the shelf is empty.
    const auto firstShelf = [] {
        Clock::Advance(Clock::kDay);
        Shop().TickPerSecond();
        for (const auto& offer : Shop().GetDailyShops()) {
            if (offer->GetDataCfg().group == 1) return offer->GetDataCfg().ID;
        }
        return 0;
    };
    ExpectOdds(firstShelf, weights, 3000);
}

TEST_F(DailyOffers, AnOfferIsOnItsShelfFromTheFirstToTheLastIslandOfItsRangeAndNoFurther) {
    // On a shelf of its own it is the only pick wherever its range holds. The table's own rows run
    // on to the last island, so their upper end is never met.
    constexpr int kOffer = 9998;
    constexpr int kFirst = 7;
    constexpr int kLast = 9;
    // The tables must be filled before the boot here, so that row 1 can be copied and the new row
    // is present when the shop starts.
    FillTablesEarly();
    DailyShopCfg row = *DailyShopCfgMgr::Instance().GetDataByID(1);
    row.ID = kOffer;
    row.group = 99;
    row.minStage = kFirst;
    row.maxStage = kLast;
    DailyShopCfgMgr::Instance().Add(row);
    BootWith(kFirst - 1, 0);

    const std::pair<int, bool> cases[] = {
        {kFirst - 1, false}, {kFirst, true}, {kLast, true}, {kLast + 1, false}};
    for (const auto& [stage, isOffered] : cases) {
        // No StageChange is called: the new day's draw must read the stage itself. Islands 6, 7, 9
        // and 10 give absent, present, present, absent.
        Game::user->SetStage(stage);
        Clock::Advance(Clock::kDay);
        Shop().TickPerSecond();
        const bool isOnShelf = std::ranges::any_of(Shop().GetDailyShops(), [](const auto& offer) {
            return offer->GetDataCfg().ID == kOffer;
        });
        EXPECT_EQ(isOnShelf, isOffered) << "on island " << stage;
    }
}

TEST_F(DailyOffers, RerollsAreRationedAndASuperVipsFirstIsFree) {
    // Nine diamonds are one short of a reroll. With 91 more there are 100, and three rerolls at 10
    // each leave 70. The fourth is refused by the limit, not for lack of diamonds.
    BootWith(5, 9);
    EXPECT_FALSE(Shop().BuyRefresh());
    EXPECT_FALSE(Shop().GetDailyShops().back()->Buy());
    Game::user->AddDiamond(91, "test");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shop().BuyRefresh());
    EXPECT_FALSE(Shop().BuyRefresh());
    EXPECT_EQ(Game::user->AdCounter(), 70);

    // The card adds one reroll that takes nothing, so 70 stays 70, and the one after it is refused
    // again.
    Game::vipMgr->UseCards(VipType::SVip, 1);
    EXPECT_TRUE(Shop().BuyRefresh());
    EXPECT_FALSE(Shop().BuyRefresh());
    EXPECT_EQ(Game::user->AdCounter(), 70);

    Away(Clock::kDay);
    Play(1.1);
    // A new day restores the three paid rerolls and the free one.
    EXPECT_EQ(Shop().GetRfreshTimes(), 4);
    EXPECT_TRUE(Shop().GetIsShowSVipBtn());
}

TEST_F(DailyOffers, AnOfferThatTheTablesLackKeepsItsPlaceAndPurchaseUntilItsRowReturns) {
    constexpr int kWithdrawn = 9999;
    UserVo record;
    DailyShopVo& saved = record.shopOv.dailyShopVo;
    // The next refresh lies an hour ahead, so the boot keeps the saved offers instead of drawing
    // new ones.
    saved.refreshTimeStamp = kStartTime + Clock::kHour;
    for (int id : {kWithdrawn, 1})
        saved.dailyCellVos.emplace_back(std::make_shared<DailyCellVo>())->id = id;
    saved.dailyCellVos[0]->isBuy = true;
    // This run saves while the row is missing, so dropping the resting offer from the record would
    // show up after the next boot.
    EarlierRun([&] {
        BootWith(5, 0, record);
        ASSERT_EQ(Shop().GetDailyShops().size(), 1u) << "it rests without its row";
        EXPECT_EQ(Shop().GetDailyShops()[0]->GetDataCfg().ID, 1);
        Game::user->Save();
    });

    FillTablesEarly();
    DailyShopCfg returned = *DailyShopCfgMgr::Instance().GetDataByID(1);
    returned.ID = kWithdrawn;
    DailyShopCfgMgr::Instance().Add(returned);
    Boot();
    ASSERT_EQ(Shop().GetDailyShops().size(), 2u);
    // The returned offer stands first again, as saved, and not behind offer 1.
    EXPECT_EQ(Shop().GetDailyShops()[0]->GetDataCfg().ID, kWithdrawn);
    EXPECT_TRUE(Shop().GetDailyShops()[0]->IsBuy()) << "what was bought is not sold again";
}

}  // namespace
