/*
 * Keeps the launched tweens and turns elapsed time into loops, shown positions and callbacks. Each
 * frame the animation hook advances every tween that is neither nested nor manual, then drops
 * those that are over. An advance seeks to a new time, which finishes the loops passed on the way
 * before it shows the present one. A sequence shows a position by seeking its entries, so nested
 * tweens take the same path, under the pass of the outermost tween.
 */
#include "engine/animation/tween_state.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

constexpr double kEndlessTween = std::numeric_limits<double>::infinity();
/// Thirty sixtieths of a second must make half a second, whatever the rounding.
constexpr double kTweenSlack = 1e-5;

std::vector<std::shared_ptr<TweenState>> launchedTweens;

void AdvanceLaunchedTweens() {
    // Tweens that callbacks launch wait for the next frame.
    const size_t count = launchedTweens.size();
    // By index, since a callback that launches a tween may make the list reallocate.
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *launchedTweens[i];
        if (tween.nested || tween.manual) continue;
        tween.Advance(tween.timeScale * (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()));
    }
    // Freed only after the list is whole again: what a callback captured may use tweens as it dies.
    const auto before = launchedTweens;
    std::erase_if(launchedTweens,
                  [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

}  // namespace

std::weak_ptr<TweenState> TweenState::Launch(std::shared_ptr<TweenState> tween) {
    [[maybe_unused]] static const bool hooked =
        (Scene::AddHook(FramePhase::Animation, AdvanceLaunchedTweens), true);
    return launchedTweens.emplace_back(std::move(tween));
}

const std::vector<std::shared_ptr<TweenState>>& TweenState::Launched() {
    return launchedTweens;
}

double TweenState::Duration() const {
    // With a delay of 1, a cycle of 2 and 3 loops this is 7. A loop count of 0 plays once, and an
    // empty cycle is never endless.
    return loops < 0 && cycle > 0 ? kEndlessTween : delay + cycle * std::max(loops, 1);
}

void TweenState::Advance(double seconds) {
    if (!IsActive()) return;
    const Pass pass{*this, take};
    Seek(elapsed + seconds, pass);
    // A restart from a callback ends the pass, and so spares the tween from being killed here.
    if (finished && !pass.IsOver()) Kill();
}

void TweenState::Restart() {
    ++take;
    elapsed = 0;
    Rewind();
}

void TweenState::Kill() {
    killed = true;
}

void TweenState::Seek(double time, const Pass& pass) {
    // A finished tween ignores later times, so a sequence can seek it at every stop without firing
    // its end twice. An earlier time opens it again.
    if (!IsActive() || (finished && time >= elapsed)) return;
    elapsed = time;
    finished = false;
    if (time + kTweenSlack < delay) return Rewind();
    if (!std::exchange(started, true) && !Fire(onStart, pass)) return;

    const bool atEnd = time + kTweenSlack >= Duration();
    const double played = std::max(0.0, time - delay);
    // With a cycle of 2 and 3 loops, 5 seconds played give loop 2, so loops 0 and 1 are first
    // shown to their ends. At the very end the last index stays 2, not 3, and that loop is shown
    // in full.
    const int dueLoop = atEnd ? std::max(loops, 1) - 1 : cycle > 0 ? int(played / cycle) : 0;
    while (loopIndex < dueLoop) {
        ShowShare(1, pass);
        if (!Fire(onLoop, pass)) return;
        ++loopIndex;
        // A yoyo goes on from where it turned, so there is nothing to undo.
        if (loopType == LoopType::Restart) ResetCycle();
    }
    loopIndex = dueLoop;
    ShowShare(atEnd || cycle <= 0 ? 1 : played / cycle - dueLoop, pass);
    if (!Fire(onUpdate, pass) || !atEnd) return;
    finished = true;
    if (Fire(onLoop, pass)) Fire(onComplete, pass);
}

void TweenState::Rewind() {
    if (started && IsActive()) ResetCycle();
    loopIndex = 0;
    started = finished = false;
}

void TweenState::ShowShare(double share, const Pass& pass) {
    const bool returning = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    Show(cycle * (returning ? 1 - share : share), pass);
}

/// Takes a copy, since a callback may replace itself. Answers whether the tween may go on.
bool TweenState::Fire(std::function<void()> callback, const Pass& pass) const {
    if (callback && !pass.silent && !pass.IsOver() && IsActive()) callback();
    return !pass.IsOver() && IsActive();
}

void ValueState::Show(double position, const Pass&) {
    // Begun once and kept: later loops and restarts use the first start value again.
    if (!apply) apply = begin(relative);
    apply(Eased(ease, cycle > 0 ? float(position / cycle) : 1));
}

void ValueState::ResetCycle() {
    if (apply) apply(0);
}

void SequenceState::Append(std::shared_ptr<TweenState> tween) {
    lastAppendedAt = cycle;
    Insert(cycle, std::move(tween));
}

void SequenceState::Insert(double time, std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    // An endless tween would keep all that follows it from ever playing.
    tween->loops = std::max(tween->loops, 1);
    tween->nested = true;
    cycle = std::max(cycle, time + tween->Duration());
    // Behind entries with an equal start, so that those play in the order in which they were
    // added.
    const auto place = std::ranges::upper_bound(entries, time, {}, &Entry::start);
    entries.insert(place, {time, std::move(tween)});
}

/// Stops at every start and end on the way, so that a long step looks like many short ones.
void SequenceState::Show(double position, const Pass& pass) {
    if (position < playhead) return ShowBackwards(position, pass);
    double stop = playhead;
    // Runs at least once, so that entries at time 0 start even if the playhead does not move. With
    // two tweens of 1 second in a row, going from 0.5 to 2 stops at 0.5, 1 and 2.
    do {
        for (size_t i = 0; i < entries.size() && entries[i].start <= stop + kTweenSlack; ++i) {
            // A copy, since a callback may add to the sequence and move its entries.
            const Entry entry = entries[i];
            entry.tween->Seek(std::max(0.0, stop - entry.start), pass);
            if (pass.IsOver() || !IsActive()) return;
        }
        playhead = stop;
        stop = std::min(position, NextEdge());
    } while (playhead < position);
}

void SequenceState::ShowBackwards(double position, const Pass& pass) {
    // Going back fires no callbacks. The latest entry is undone first, so where several drive one
    // value, the earliest has the last word.
    const Pass silent{pass.root, pass.take, true};
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        entry->tween->Seek(position - entry->start, silent);
    }
    playhead = position;
}

double SequenceState::NextEdge() const {
    double next = kEndlessTween;
    for (const auto& [start, tween] : entries) {
        for (const double edge : {start + tween->delay, start + tween->Duration()}) {
            if (edge > playhead) next = std::min(next, edge);
        }
    }
    return next;
}

void SequenceState::ResetCycle() {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->tween->Rewind();
    playhead = 0;
}
