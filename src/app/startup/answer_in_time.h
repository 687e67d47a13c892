#pragma once

#include "engine/animation/routine.h"
#include "engine/animation/tween.h"
#include "net/client/server_api.h"

/// Waits for a server's answer, which `ask` passes to the callback that it is given. A server that
/// stays silent must not hold the start-up: after the network time-out the wait gives none.
template <class Answer, class Ask>
auto AnswerInTime(const Owner* owner, const Ask& ask) {
    return Wait::For<std::optional<Answer>>([&](auto done) {
        Tweens::Delay(owner, ServerAPI::TimeOut, [done] { done(std::nullopt); });
        ask(done);
    });
}
