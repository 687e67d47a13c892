/*
 * Checks how timed income boosts combine, run out and are used up. The fixture drives its own
 * BoostMgr over a record it keeps, while the last test turns to the game's manager, which this
 * file never initialises for an event.
 */
#include "islands/boost/boost_mgr.h"

#include "config/reward_tables.h"
#include "support/small_world.h"

namespace {

class Boosts : public SmallWorld {
protected:
    void SetUp() override {
        SmallWorld::SetUp();
        // useParam is the length in seconds: 600 for ten minutes, 3600 for the hour.
        PropCfgMgr::Instance().Add({.ID = int(PropType::EventBoost20x10Min), .useParam = 600});
        PropCfgMgr::Instance().Add({.ID = int(PropType::EventBoost20x1Hour), .useParam = 3600});
        boosts.Init(record, "slot");
    }

    void Wait(int seconds) {
        Clock::Advance(seconds);
        boosts.TickPerSecond();
    }

    std::shared_ptr<BoostVo> record = std::make_shared<BoostVo>();
    BoostMgr boosts;
};

}  // namespace

TEST_F(Boosts, AddUpAndEndOneByOne) {
    boosts.OnMidasAddTwoHours();
    boosts.ActiveBoost(PropType::EventBoost20x1Hour);
    boosts.ActiveBoost(PropType::EventBoost20x10Min);
    // The doubling and the 20x boost add up, 2 + 20 = 22. The two 20x boosts do not add to each
    // other but run in turn, 3600 + 600 = 4200 seconds.
    EXPECT_EQ(boosts.GetIncomeMultiple(), 22);
    EXPECT_EQ(boosts.GetBoostLeftTime(), 4200);
    Wait(4200);
    EXPECT_EQ(boosts.GetIncomeMultiple(), 2);
    EXPECT_EQ(boosts.GetActiveBoosts().front().mul, 2);
    // 4200 + 3000 = 7200 seconds, the whole two hours of the doubling.
    Wait(3000);
    EXPECT_EQ(boosts.GetIncomeMultiple(), 1);

    boosts.Init(record, "slot");
    EXPECT_EQ(boosts.GetActiveBoosts().size(), 5u);
}

TEST_F(Boosts, TheLastUnitInTheBagWorksOnce) {
    boosts.AddBoost(PropType::EventBoost20x10Min, 1);
    const auto entry = boosts.GetOwnedBoosts().at(0);
    boosts.UseBoost(entry);
    // The entry is spent by now, so the time stays at 600 and does not become 1200.
    boosts.UseBoost(entry);
    EXPECT_TRUE(boosts.GetOwnedBoosts().empty());
    EXPECT_EQ(boosts.GetBoostLeftTime(), 600);
}

TEST_F(Boosts, WithoutAnEventTheyAreIgnored) {
    Game::boostMgr->AddBoost(PropType::EventBoost20x10Min, 1);
    Game::boostMgr->OnMidasAddTwoHours();
    EXPECT_EQ(Game::boostMgr->GetIncomeMultiple(), 1);
}
