/*
 * Checks how long the coin doubling lasts and that the coins per second follow it. They are 2 for
 * the automatic building and 4 while the doubling runs.
 */
#include "islands/midas/midas_mgr.h"
#include "support/small_world.h"

using Doubling = SmallWorld;

TEST_F(Doubling, AdvertsAddTwoHoursUpToTwelve) {
    Midas& midas = Game::midasMgr->GetMidas();
    for (int advert = 1; advert <= 6; ++advert) {
        EXPECT_TRUE(midas.HasRoomForAdvert());
        midas.AddLeftTime();
        EXPECT_EQ(midas.LeftTime(), advert * 2 * Clock::kHour);
    }
    EXPECT_FALSE(midas.HasRoomForAdvert());
    Clock::Advance(100);
    midas.AddLeftTime();
    // 100 seconds have passed, so the two hours are cut to what fits under the limit of twelve.
    EXPECT_EQ(midas.LeftTime(), 12 * Clock::kHour);
}

TEST_F(Doubling, CoinsPerSecondFollowItsStartAndEitherEnd) {
    OpenAutomatic();
    Midas& midas = Game::midasMgr->GetMidas();
    // A reference, so each check below reads the present value without asking again.
    const BigDouble& perSecond = Game::buildingMgr->PerSecondCoins();
    midas.AddLeftTime();
    EXPECT_EQ(perSecond, 4);
    for (int second = 0; second < MidasMgr::duration; ++second) Game::midasMgr->TickPerSecond();
    Clock::Advance(MidasMgr::duration);
    EXPECT_EQ(perSecond, 2);

    midas.AddLeftTime();  // In the very second in which the last one ran out.
    EXPECT_EQ(perSecond, 4);
    Clock::Advance(Clock::kDay);
    // No ticks run during an absence, so this call has to end the doubling.
    Game::midasMgr->AddOfflineSum(Clock::kDay);
    EXPECT_EQ(perSecond, 2);
}
