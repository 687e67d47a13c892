#pragma once

#include <vector>

#include "cards/skill/skill_types.h"

/// A lasting effect on a unit. What its value means is up to its type.
struct Buff {
    BuffType type = BuffType::None;
    double value = 0;
    int RoundCount = 0;  ///< It ends on reaching exactly 0, so one that starts there never does.

    bool IsBuffEnd() const { return RoundCount == 0; }
    bool IsDeBuff() const { return value < 1; }
    bool IsUpBuff() const;
};

/// A unit's buffs, at most one of each type. A new buff takes the place that was freed last.
/// The order decides fights (bleeding before healing, or after), so replays depend on it.
class BuffStore {
public:
    const Buff* Find(BuffType type) const;
    Buff* Find(BuffType type);
    /// Replaces a held buff of the type; only attack reductions pile up.
    void Add(BuffType type, double value, int rounds);
    bool Remove(BuffType type);
    void Clear();
    /// A copy, in the store's order.
    std::vector<Buff> Held() const;

private:
    std::vector<Buff> places;  ///< A free place has the type None.
    std::vector<size_t> freed;
};
