/*
 * Feeds a FramePacer invented times instead of a real clock and checks its waits, frame lengths
 * and stalls.
 */
#include "engine/window/main_loop.h"

#include <gtest/gtest.h>

namespace {

using Seconds = FramePacer::Seconds;

TEST(FramePacerTest, AFastMachineGetsSixtyFramesASecond) {
    Seconds now{0};
    FramePacer pacer(now);
    int frames = 0;
    for (; now < Seconds(10); ++frames) {
        // Each frame starts a millisecond late. If that added up, ten seconds would hold about 566
        // frames, not 600.
        now += pacer.UntilNextFrame(now) + Seconds(0.001);
        pacer.Begin(now);
    }
    EXPECT_NEAR(frames, 600, 1);
}

TEST(FramePacerTest, NoFrameCarriesAnAbsence) {
    FramePacer pacer(Seconds(0));
    const FramePacer::Frame slow = pacer.Begin(Seconds(2));
    EXPECT_LT(slow.seconds, 0.4f);
    EXPECT_EQ(slow.stall, 0);

    // An hour's gap counts as a stall and leaves the frame short, whereas two seconds made only a
    // long frame.
    const FramePacer::Frame woken = pacer.Begin(Seconds(3602));
    EXPECT_LT(woken.seconds, 0.02f);
    EXPECT_EQ(woken.stall, 3600);
    EXPECT_GT(pacer.UntilNextFrame(Seconds(3602)), Seconds(0));
}

}  // namespace
