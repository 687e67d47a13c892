/*
 * Counts numbers up over time in two ways. `ScrollNumber` holds at most one roll, moves it on by a
 * fixed amount per second in `Update` and leaves the showing to a callback. `RollNumber` tweens a
 * share from 0 to 1 and writes the text itself.
 */
#include "ui/effects/rolling_numbers.h"

#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(ScrollNumber);
REGISTER_COMPONENT(RollNumber);

void ScrollNumber::ScollTo(BigDouble from, BigDouble to, float duraion,
                           std::function<void(BigDouble)> preChangeCall,
                           std::function<void()> callEnd) {
    roll = Roll{from, to, {}, duraion, std::move(preChangeCall), std::move(callEnd)};
    // A length of zero or less finishes within this call, callbacks included, and never reaches
    // the division.
    if (duraion > 0)
        roll->step = (to - from) / BigDouble(duraion);
    else
        Finish();
}

void ScrollNumber::Update() {
    if (!roll) return;
    roll->duraion -= Time::Delta();
    if (roll->duraion <= 0) return Finish();
    roll->from += roll->step * BigDouble(Time::Delta());
    // Copied, since the callback may stop or replace the roll that owns it.
    const auto report = roll->preChangeCall;
    report(roll->from > roll->to ? roll->to : roll->from);
}

void ScrollNumber::Finish() {
    // Taken first, since either callback may start the next roll.
    const Roll finished = *std::exchange(roll, std::nullopt);
    finished.preChangeCall(finished.to);
    if (finished.callEnd) finished.callEnd();
}

void RollNumber::Configure(LayoutAttributes& attributes) {
    attributes.Read("preFix", preFix);
    attributes.Read("playOnce", playOnce);
}

void RollNumber::SetValue(int64_t from, int64_t to, float seconds) {
    Tweens::Kill(this);
    start = from;
    end = to;
    time = seconds;
    Show(from);
}

void RollNumber::StartRoll() {
    Tweens::Kill(this);
    // The ease cubes the share: from 0 to 800, half the time gives 0.125 and shows 100. The last
    // frame takes `end` itself, free of rounding.
    Tweens::Value(this, 0, 1, time, [this](float share) {
        Show(share < 1 ? start + std::llround(static_cast<double>(end - start) * share) : end);
    }).SetEase(Ease::InCubic);
}

void RollNumber::Update() {
    if (std::exchange(playOnce, false)) StartRoll();
}

void RollNumber::Show(int64_t value) {
    if (Text* textCom = GetNode()->GetInChildren<Text>())
        textCom->SetText(preFix + std::to_string(value));
}
