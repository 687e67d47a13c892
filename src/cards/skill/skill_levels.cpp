/*
 * Copies the level of each of a card's skills on construction, and Risen compares the live skills
 * with that copy, so construct it before the change.
 */
#include "cards/skill/skill_levels.h"

#include "cards/skill/card_skill.h"

SkillLevels::SkillLevels(const Card& card) {
    for (const auto& skill : card.GetSkills()) before.push_back({skill, skill->GetLevel()});
}

std::vector<SkillLevelUpInfo> SkillLevels::Risen() const {
    std::vector<SkillLevelUpInfo> risen;
    for (const SkillLevelUpInfo& noted : before) {
        if (noted.cardSkill->GetLevel() > noted.upgradeBeforLevel) risen.push_back(noted);
    }
    return risen;
}
