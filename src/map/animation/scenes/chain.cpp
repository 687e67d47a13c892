#include "map/animation/scenes/chain.h"

namespace {

/// Goes on once at most: a looping clip, or a walk that is retraced, completes again and again.
class WaitingChain {
public:
    explicit WaitingChain(std::coroutine_handle<> chain) : chain(chain) {}
    WaitingChain(const WaitingChain&) = delete;
    ~WaitingChain() {
        if (chain) chain.destroy();
    }

    void GoOn() {
        if (chain) std::exchange(chain, {}).resume();
    }

private:
    std::coroutine_handle<> chain;
};

}  // namespace

void Cue::await_suspend(std::coroutine_handle<> chain) const {
    Then([waiting = std::make_shared<WaitingChain>(chain)] { waiting->GoOn(); });
}

Cue Chain::operator co_await() const {
    return Cue([sequel = sequel](ICommand::Then handler) { *sequel.lock() = std::move(handler); });
}
