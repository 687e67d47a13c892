#pragma once

#include <map>
#include <string>
#include <vector>

#include "cards/skill/skill_types.h"

/// A buff as a skill hands it out; the battle keeps its own copy on each target.
struct EffectBuff {
    BuffType type = BuffType::None;
    double value = 0;
    int roundCount = 0;

    bool operator==(const EffectBuff&) const = default;
};

/// A skill's effect list ("type#value" entries), parsed into buffs and a few control values.
class CardEffect {
public:
    /// The round count of a buff that lasts the whole battle.
    static constexpr int kWholeBattle = 1000;

    CardEffect() = default;
    /// `skillValue` goes to the buffs whose entry asks for the skill's own value.
    CardEffect(double skillValue, const std::vector<std::string>& effect);

    const std::vector<EffectBuff>& GetAllBuff() const { return buffs; }
    /// A control value, 0 when the list has none of that type.
    double GetParam(BuffType type) const;
    bool HasSwapCard() const { return typeValues.contains(BuffType::SwapPositon); }
    bool HasLinkTogother() const { return typeValues.contains(BuffType::LinkTogother); }
    int GetCanReleaseCount() const { return canReleaseCount; }
    /// Draws from the battle's generator even for a certain effect: replays count on every draw.
    bool CheckCanAddEffect() const;

private:
    std::vector<EffectBuff> buffs;
    std::map<BuffType, double> typeValues;
    double propbility = 1;
    int canReleaseCount = 1;
};
