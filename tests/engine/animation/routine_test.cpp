/*
 * Checks when coroutine routines run, wait and end, by stepping the scene by hand and reading the
 * letters that they leave in a shared string. A routine runs only as long as its owner lives, so
 * the fixture's owner spans each test and one test destroys an owner early.
 */
#include "engine/animation/routine.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/scene/scene.h"

namespace {

class RoutineTest : public testing::Test {
protected:
    Routine NoteAfter(float seconds, char letter) {
        co_await Wait::Seconds(seconds);
        notes += letter;
    }

    Owner owner;
    std::string notes;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndThenStepByStep) {
    const RoutineHandle routine = Routines::Start(&owner, [this]() -> Routine {
        notes += 'a';
        co_await Wait::NextFrame();
        notes += 'b';
        co_await Wait::EndOfFrame();
        notes += 'c';
        co_await NoteAfter(0.5f, 'd');
        notes += 'e';
    });
    EXPECT_EQ(notes, "a");
    Scene::Step();
    EXPECT_EQ(notes, "abc");
    // Thirty default steps make up the 0.5 s, so 29 leave the wait open. The next one ends it, and
    // the outer routine goes on within that same step.
    for (int frame = 0; frame < 29; ++frame) Scene::Step();
    EXPECT_EQ(notes, "abc");
    Scene::Step();
    EXPECT_EQ(notes, "abcde");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, WaitsForAnAnswerThatComesByCallback) {
    std::function<void(std::string)> reply;
    Routines::Start(&owner, [&]() -> Routine {
        notes = co_await Wait::For<std::string>([&](auto done) { reply = done; });
    });
    // A second without an answer must leave the routine waiting.
    Scene::Run(1);
    reply("ahoy");
    Scene::Step();
    EXPECT_EQ(notes, "ahoy");
}

TEST_F(RoutineTest, StoppedAndOrphanedRoutinesNeverResumeAndFreeWhatTheyHold) {
    auto passing = std::make_unique<Owner>();
    const auto held = std::make_shared<int>();
    Routines::Start(passing.get(), [this, held]() -> Routine { co_await NoteAfter(1, 'o'); });
    Routines::Start(&owner, NoteAfter(1, 's')).Stop();
    Routines::Start(&owner, NoteAfter(1, 'k'));
    passing.reset();
    // Two seconds outlast all three waits of one second; only 'k' has neither been stopped nor
    // lost its owner.
    Scene::Run(2);
    EXPECT_EQ(notes, "k");
    // The routine's lambda held the second reference, so a count of 1 proves that it was
    // destroyed.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AFailureIsLoggedAndEndsTheRoutinesThatWaitedForIt) {
    const auto failing = []() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("sunk");
    };
    Routines::Start(&owner, [&]() -> Routine {
        co_await failing();
        notes += 'x';
    });
    Scene::Run(1);
    EXPECT_EQ(notes, "");
    // Two routines end here, but the failure is logged once.
    EXPECT_EQ(Log::TakeErrors().size(), 1);
}

}  // namespace
