#pragma once

#include "cards/card.h"

/// A skill that has just risen.
struct SkillLevelUpInfo {
    std::shared_ptr<CardSkill> cardSkill;
    int upgradeBeforLevel = 0;  ///< 0 for a skill that was locked.
};

/// Notes a card's skill levels, to tell afterwards which of them a change has raised.
class SkillLevels {
public:
    explicit SkillLevels(const Card& card);
    std::vector<SkillLevelUpInfo> Risen() const;

private:
    std::vector<SkillLevelUpInfo> before;
};
