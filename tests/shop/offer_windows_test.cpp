/*
 * Checks how a list of time and stage windows is reduced to one answer: the time and the stage
 * still to wait for.
 */
#include "base/clock.h"
#include "shop/offers/pack_time_stage_info.h"
#include "support/game_test.h"

namespace {

using OfferWindows = GameTest;

TEST_F(OfferWindows, TellTheTimeAndTheStageToWaitFor) {
    Boot();
    Game::user->SetStage(4);
    const int64_t now = Clock::NowSeconds();
    // With no window to wait for, the answer is fourteen days ahead.
    const int64_t unplanned = now + 14 * Clock::kDay;
    const struct {
        const char* what;
        std::vector<PackTimeStageInfo> windows;
        ComingSoonInfo answer;
    } cases[] = {
        {"none", {}, {unplanned, 20'000}},
        {"starts are included", {{now, now + 9, 4, 9}}, {0, 0}},
        {"ends are not", {{now - 9, now, 2, 4}}, {unplanned, 2}},
        {"time and stage apart", {{now - 9, now + 9, 10, 20}, {now + 50, now + 60, 1, 10}}, {0, 0}},
        {"first listed", {{now + 70, now + 80, 9, 20}, {now + 50, now + 60, 7, 20}}, {now + 70, 7}},
    };
    // Time and stage are settled separately: the last case takes now + 70 from its first window
    // but stage 7 from its second.
    for (const auto& [what, windows, answer] : cases) {
        EXPECT_EQ(PackTimeStageInfo::FindComingSoonInfo(windows), answer) << what;
    }
}

}  // namespace
