#pragma once

#include "base/big_double.h"
#include "engine/layout/layout.h"

/// Counts a big number up at an even pace, and reports each step. Downwards it jumps.
class ScrollNumber : public Component {
public:
    void ScollTo(BigDouble from, BigDouble to, float duraion,
                 std::function<void(BigDouble)> preChangeCall, std::function<void()> callEnd = {});
    /// Without a last report.
    void Stop() { roll.reset(); }
    bool IsRun() const { return roll.has_value(); }

    void Update() override;

private:
    struct Roll {
        BigDouble from;
        BigDouble to;
        BigDouble step;
        float duraion = 0;
        std::function<void(BigDouble)> preChangeCall;
        std::function<void()> callEnd;
    };

    void Finish();

    std::optional<Roll> roll;
};

/// Rolls the text on or below its node from one whole number to another, ever faster.
class RollNumber : public Component {
public:
    /// Shows `from` at once.
    void SetValue(int64_t from, int64_t to, float seconds);
    void StartRoll();

    void Configure(LayoutAttributes& attributes) override;
    void Update() override;

    /// Starts one roll in the next frame.
    bool playOnce = false;
    int64_t start = 0;
    int64_t end = 0;
    float time = 1;
    std::string preFix;

private:
    void Show(int64_t value);
};
