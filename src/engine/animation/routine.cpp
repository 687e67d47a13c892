/*
 * Drives coroutines from the scene's frame hooks. Each started routine has a shared record that
 * knows the innermost suspended frame and its wait, so a due routine resumes right there, however
 * deeply its calls are nested. A nested routine hands control back to its caller when it ends.
 * Stopping only sets a flag, and the hooks drop finished and stopped records after their pass.
 */
#include "engine/animation/routine.h"

#include <vector>

#include "base/log.h"
#include "base/owner.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

/// A started routine, and what its innermost frame waits for.
struct RunningRoutine {
    RunningRoutine(const Owner* owner, Routine body)
        : owner(owner ? owner : Owner::Process()),
          routine(std::move(body)),
          waiting(routine.frame) {
        // The promise keeps a plain pointer to this record, so the record must not move or be
        // copied.
        routine.frame.promise().running = this;
    }

    bool IsRunning() const { return !stopped && owner && !routine.frame.done(); }

    /// Counts this frame against the wait.
    bool IsDue(FramePhase phase) {
        if (!wait || !IsRunning()) return false;
        if (wait->kind == Wait::Kind::EndOfFrame) return phase == FramePhase::EndOfFrame;
        // A wait begun in this frame is first looked at in the next one; otherwise `NextFrame`
        // could end in the frame that began it.
        if (phase != FramePhase::Routines || waitingSince == Time::FrameCount()) return false;
        if (wait->kind == Wait::Kind::Condition) return wait->condition();

        // Summed frame times can fall a hair short of the wait, which would cost one more frame.
        constexpr double kRoundingSlack = 1e-5;
        const bool real = wait->kind == Wait::Kind::RealTime;
        wait->secondsLeft -= real ? Time::UnscaledDelta() : Time::Delta();
        return wait->secondsLeft <= kRoundingSlack;
    }

    void Resume() {
        // Cleared first, because the resumed body may set its next wait before `resume` returns.
        wait.reset();
        waiting.resume();
    }

    Handle<const Owner> owner;
    Routine routine;
    std::coroutine_handle<> waiting;
    std::optional<Wait> wait;
    int64_t waitingSince = 0;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> runningRoutines;

void ResumeDueRoutines(FramePhase phase) {
    // The copy leaves out routines that start on the way, and frees ended ones last of all.
    const auto routines = runningRoutines;
    for (const auto& routine : routines) {
        // `IsDue` checks for a stop as well, so a routine stopped by an earlier one in this pass
        // does not resume.
        if (routine->IsDue(phase)) routine->Resume();
    }
    std::erase_if(runningRoutines, [](const auto& routine) { return !routine->IsRunning(); });
}

bool HookRoutinesIntoFrame() {
    for (const FramePhase phase : {FramePhase::Routines, FramePhase::EndOfFrame}) {
        Scene::AddHook(phase, [phase] { ResumeDueRoutines(phase); });
    }
    return true;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    running->stopped = true;
    // Without this, the end of a failed nested routine would resume its caller as if it had
    // succeeded. The failure ends the whole chain, since all its frames share one record.
    caller = std::noop_coroutine();
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    // Returning the frame starts the awaited routine at once, within the same frame of the game.
    return frame;
}

void Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.waiting = frame;
    running.wait = *this;
    running.waitingSince = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) routine->stopped = true;
}

RoutineHandle Routines::Start(const Owner* owner, Routine routine) {
    // The static makes the hooks go in once, at the first start.
    [[maybe_unused]] static const bool hooked = HookRoutinesIntoFrame();
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    runningRoutines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Routines::StopAll(const Owner* owner) {
    for (const auto& routine : runningRoutines) {
        // Only marks the record: a routine may call this for its own owner, and its frame must not
        // be destroyed while it runs.
        if (routine->owner == owner) routine->stopped = true;
    }
}
