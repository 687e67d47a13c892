/*
 * Checks the base of the pack managers through a small subclass: when the entry for a coming offer
 * shows, and when the one-second tick starts a search. The tests set the coming time and stage by
 * hand and call the tick themselves.
 */
#include "shop/packs/pack_mgr_base.h"
#include "base/clock.h"
#include "shell/common_event.h"
#include "support/game_test.h"

namespace {

/// An offer that opens when the test says, and counts how often it was looked for.
class TestPack : public PackMgrBase {
public:
    void FindNewPack() override { ++searches; }
    bool IsActive() const override { return isHeld; }
    // Sets the awaited time and stage directly, in place of a search that would find them.
    void Expect(ComingSoonInfo next) { comingInfo = next; }

    bool isHeld = false;
    int searches = 0;
};

using PackManagers = GameTest;

TEST_F(PackManagers, AnnounceAnOfferFromSixHoursAhead) {
    Boot();
    TestPack pack;
    const int64_t now = Clock::NowSeconds();
    EXPECT_EQ(pack.GetComingSoonInfo(), (ComingSoonInfo{now + ComingSoonInfo::showTimeLimit, 0}));

    const struct {
        int64_t opens;
        bool isShown;
    } cases[] = {{0, true}, {-1, false}, {now + 21'599, true}, {now + 21'600, false}};
    // The limit of 21,600 seconds is six hours and is itself excluded: 21,599 ahead shows, 21,600
    // does not. An opening time of 0 counts as open, -1 does not. With false passed, a coming
    // offer stays hidden.
    for (const auto& [opens, isShown] : cases) {
        pack.Expect({opens, 50});
        EXPECT_EQ(pack.IsCanShowEntry(true), isShown) << opens - now;
        EXPECT_FALSE(pack.IsCanShowEntry(false));
    }
    pack.isHeld = true;
    EXPECT_TRUE(pack.IsCanShowEntry(false));
}

TEST_F(PackManagers, LookForAnOfferOnceItsTimeAndIslandHaveCome) {
    Boot();
    Game::user->SetStage(3);
    TestPack pack;
    int ticks = 0;
    pack.On(CommonEvent::Countdonw, Owner::Process(), [&] { ++ticks; });

    pack.TickPerSecond();
    EXPECT_EQ(pack.searches, 0) << "the placeholder lies a week ahead";

    pack.Expect({Clock::NowSeconds() + 1, 0});
    pack.TickPerSecond();
    EXPECT_EQ(pack.searches, 0);
    // The time has now come but stage 4 has not, so both conditions are needed for a search.
    pack.Expect({Clock::NowSeconds(), 4});
    pack.TickPerSecond();
    EXPECT_EQ(pack.searches, 0) << "the island is still too low";
    Game::user->SetStage(4);
    pack.TickPerSecond();
    EXPECT_EQ(pack.searches, 1);

    // While an offer is held the tick does not search again, so the count stays at 1.
    pack.isHeld = true;
    pack.TickPerSecond();
    EXPECT_EQ(pack.searches, 1);
    EXPECT_EQ(ticks, 5) << "the countdown ticks whatever the offer";
}

}  // namespace
