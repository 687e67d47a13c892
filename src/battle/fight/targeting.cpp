/*
 * Decides who is reached: SortByReach orders the enemies for normal attacks, and GetSkillTargets
 * turns a target type into a list of units. The latter gathers the living of both sides and passes
 * them by value through small filters and rankings. Sort steps and random draws both shape the
 * result, so the order of operations here is part of the fight's rules.
 */
#include "base/numbers.h"
#include "battle/fight/battle_unit.h"
#include "battle/fight/fight.h"
#include "cards/card.h"
#include "shell/tools.h"

namespace {

using Units = std::vector<BattleUnit*>;

/// Written out by hand because the comparisons are no true orderings (less than one point apart is
/// equal), so the very steps taken decide who is hit.
template <class Compare>
void Sort(Units& units, Compare compare) {
    const auto order = [&](size_t a, size_t b) {
        if (b < units.size() && compare(*units[a], *units[b]) > 0) std::swap(units[a], units[b]);
    };
    if (units.size() <= 3) {
        order(0, 1);
        order(0, 2);
        order(1, 2);
        return;
    }
    // Each unit moves forward only past a neighbour that compares strictly greater. With the least
    // power wanted, a run of 12, 11.5, 11 stays as it is, since each neighbouring gap counts as 0;
    // the three-unit branch above compares 12 with 11 directly and puts 11 first.
    for (size_t i = 1; i < units.size(); ++i) {
        for (size_t at = i; at > 0 && compare(*units[at], *units[at - 1]) < 0; --at) {
            std::swap(units[at], units[at - 1]);
        }
    }
}

enum class Measure { Hp, HpShare, Power };
enum class Want { Least = 1, Most = -1 };

int Distance(const BattleUnit& unit, int slot) {
    return std::abs(unit.IndexPos - slot);
}

double Read(BattleUnit& unit, Measure measure) {
    if (measure == Measure::Power) return unit.GetPower();
    return measure == Measure::Hp ? unit.GetHp() : unit.GetHpPercent();
}

/// Among exact equals, the one nearer to `tieSlot` comes first, when there is one.
Units Ranked(Units units, Want want, Measure measure, std::optional<int> tieSlot = std::nullopt) {
    Sort(units, [&](BattleUnit& a, BattleUnit& b) {
        const double gap = (Read(a, measure) - Read(b, measure)) * static_cast<int>(want);
        if (gap == 0) return tieSlot ? Distance(a, *tieSlot) - Distance(b, *tieSlot) : 0;
        // A share lies between 0 and 1, so a gap such as 0.9 - 0.4 would truncate to 0; its sign
        // is used instead. Hit points and power are truncated: 0.5 apart is equal, and tieSlot is
        // not asked.
        return measure == Measure::HpShare ? (gap > 0 ? 1 : -1) : ToInt(gap);
    });
    return units;
}

Units First(Units units) {
    // An empty list stays empty; resizing it would put in a null unit.
    if (units.size() > 1) units.resize(1);
    return units;
}

template <class Test>
Units Those(Units units, Test test) {
    std::erase_if(units, [&](BattleUnit* unit) { return !unit || !test(*unit); });
    return units;
}

Units OfCountry(Units units, Contry contry) {
    return Those(units, [&](BattleUnit& unit) { return unit.GetCard()->GetContry() == contry; });
}

Units Around(Units units, int slot) {
    return Those(units, [&](BattleUnit& unit) { return Distance(unit, slot) <= 1; });
}

/// Draws a number even when there is nobody to choose.
Units OneAtRandom(const Units& units) {
    // A draw of 0.5 over 5 units gives 2.5 and so index 2. Narrowing to float can round a draw
    // just under 1 up to the size itself, which the clamp pulls back to the last index.
    const auto place =
        static_cast<float>(Tools::CostomRandom() * static_cast<double>(units.size()));
    if (units.empty()) return {};
    return {units[std::clamp<int>(FloorToInt(place), 0, std::ssize(units) - 1)]};
}

Units OneFallen(const BattleSide& side) {
    Units fallen;
    for (const auto& unit : side) {
        if (unit && !unit->IsAlive()) fallen.push_back(unit.get());
    }
    // A lone fallen unit, or none, costs no draw, unlike SelfRandom; drawing here would shift the
    // later draws of the fight.
    return fallen.size() > 1 ? OneAtRandom(fallen) : fallen;
}

Units Facing(Units enemies, const Units& allies) {
    return Those(enemies, [&](BattleUnit& enemy) {
        return std::ranges::count(allies, enemy.IndexPos, &BattleUnit::IndexPos) > 0;
    });
}

}  // namespace

void Fight::SortByReach(Units& units, int slot) {
    // From slot 2, enemies in slots 1 and 3 are equally near, so with 300 and 250 hit points the
    // one in slot 3 comes first.
    Sort(units, [&](BattleUnit& a, BattleUnit& b) {
        const int further = Distance(a, slot) - Distance(b, slot);
        return further != 0 ? further : ToInt(a.GetHp() - b.GetHp());
    });
}

Units Fight::GetSkillTargets(BattleUnit* skillUnit, TargetType targetType, int skillId) const {
    const bool isLeft = !skillUnit || skillUnit->IsMine();
    const int slot = skillUnit ? skillUnit->IndexPos : 0;
    const BattleSide& ownSide = isLeft ? myUnits : oppositeUnits;
    const Units own = Living(ownSide);
    Units other = Living(isLeft ? oppositeUnits : myUnits);

    using enum TargetType;
    using enum Measure;
    using enum Want;
    switch (targetType) {
        case Self: return skillUnit ? Units{skillUnit} : Units{};
        case SelfAll: return own;
        // For a treasure skillUnit is null, so nobody is left out.
        case SelfOthers: return Those(own, [&](BattleUnit& unit) { return &unit != skillUnit; });
        case SelfAndNeighboring: return Around(own, slot);
        case SelfRandom: return OneAtRandom(own);
        case SelfDeath: return OneFallen(ownSide);
        case SelfSpain: return OfCountry(own, Contry::Spain);
        case SelfNetherlands: return OfCountry(own, Contry::Netherlands);
        case SelfUKFace: return Facing(other, OfCountry(own, Contry::UK));
        case SelfHighestHp: return First(Ranked(own, Most, Hp));
        case SelfLowestHp: return First(Ranked(own, Least, Hp));
        case SelfHighestHpPercent: return First(Ranked(own, Most, HpShare));
        case SelfLowestHpPercent: return First(Ranked(own, Least, HpShare));
        case SelfLowestHpNoInherite:
            // Ranked before the filter: the sort takes different steps for different numbers of
            // units, so filtering first could pick someone else among near equals.
            return First(Those(Ranked(own, Least, Hp),
                               [&](BattleUnit& unit) { return !unit.HasSkill(skillId); }));

        case Opposite: SortByReach(other, slot); return First(other);
        case OppositeAll: return other;
        // Centred on the unit's own slot, not on the nearest enemy: from slot 0, an enemy in slot
        // 3 is not reached.
        case OppositeAndNeighboring: return Around(other, slot);
        case OppositeRandom: return OneAtRandom(other);
        case OppositeHighestHp: return First(Ranked(other, Most, Hp, slot));
        case OppositeLowestHp: return First(Ranked(other, Least, Hp, slot));
        case OppositeHighestHpPercent: return First(Ranked(other, Most, HpShare, slot));
        case OppositeLowestHpPercent: return First(Ranked(other, Least, HpShare, slot));
        case OppositeHighestPower: return First(Ranked(other, Most, Power, slot));
        case OppositeLowestPower: return First(Ranked(other, Least, Power, slot));
        default: return {};
    }
}
