#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class Owner;
struct RunningRoutine;

/// Steps spread over frames: a coroutine that `co_await`s a `Wait` or another routine.
/// It does nothing until it is given to `Routines::Start`. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one, if there is one.
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept {
            return frame.promise().caller;
        }
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame() { return Wait(Kind::GameTime); }
    /// After the frame's updates and layout, before destroyed nodes are freed.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    /// Game time, which stands still at time scale 0. Waits at least one frame.
    static Wait Seconds(float seconds) { return Wait(Kind::GameTime, seconds); }
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealTime, seconds); }
    /// Asks once a frame; goes on at once when the condition already holds.
    static Wait Until(std::function<bool()> condition) {
        return Wait(Kind::Condition, 0, std::move(condition));
    }

    /// Starts something that answers through a callback, such as a web request, and gives the
    /// answer: `auto reply = co_await Wait::For<Reply>([&](auto done) { Fetch(url, done); });`
    template <class Answer, class Start>
    static auto For(Start start);

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend struct RunningRoutine;
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : kind(kind), secondsLeft(seconds), condition(std::move(condition)) {}

    Kind kind;
    double secondsLeft;
    std::function<bool()> condition;
};

template <class Answer, class Start>
auto Wait::For(Start start) {
    struct AnswerWait : Wait {
        std::shared_ptr<std::optional<Answer>> answer;
        Answer await_resume() const { return std::move(**answer); }
    };
    auto answer = std::make_shared<std::optional<Answer>>();
    start([answer](Answer value) { *answer = std::move(value); });
    return AnswerWait{Until([answer] { return answer->has_value(); }), answer};
}

/// A weak handle to a started routine; harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// The routine never resumes. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

/// Runs the routines. Each names an owner and dies with it; a null owner means the whole run.
/// Hiding a node does not stop its routines: call `StopAll` from `OnDisable` where it should.
class Routines {
public:
    /// Runs the routine up to its first wait before returning.
    static RoutineHandle Start(const Owner* owner, Routine routine);

    /// The same for a lambda, whose captures are kept for as long as the routine runs.
    template <class Body>
    requires std::is_invocable_r_v<Routine, Body>
    static RoutineHandle Start(const Owner* owner, Body body) {
        return Start(owner, Keeping(std::move(body)));
    }

    static void StopAll(const Owner* owner);

private:
    template <class Body>
    static Routine Keeping(Body body) {
        co_await body();
    }
};
