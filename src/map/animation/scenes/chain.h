#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "map/animation/commands.h"

/// The end of something that takes time. A chain may `co_await` it, or carry on beside it.
class Cue {
public:
    /// `listen` makes its argument the handler of the thing that is waited for.
    explicit Cue(std::function<void(ICommand::Then)> listen) : listen(std::move(listen)) {}

    void Then(ICommand::Then handler) const { listen(std::move(handler)); }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> chain) const;
    void await_resume() const {}

private:
    std::function<void(ICommand::Then)> listen;
};

/// Steps of a scene that follow one another, written as a coroutine that starts when it is called.
/// A waiting chain belongs to the handler of the command that it waits for. A reset drops that
/// handler, and the chain ends with it.
class Chain {
public:
    struct promise_type {
        Chain get_return_object() { return Chain(sequel); }
        std::suspend_never initial_suspend() const { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void unhandled_exception() const { throw; }
        void return_void() const {
            if (*sequel) (*sequel)();
        }

        std::shared_ptr<ICommand::Then> sequel = std::make_shared<ICommand::Then>();
    };

    /// The chain must still be under way.
    Cue operator co_await() const;

private:
    explicit Chain(std::weak_ptr<ICommand::Then> sequel) : sequel(std::move(sequel)) {}

    std::weak_ptr<ICommand::Then> sequel;
};
