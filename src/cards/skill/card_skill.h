#pragma once

#include <memory>
#include <string>

#include "base/big_double.h"
#include "cards/card_types.h"
#include "cards/skill/card_effect.h"
#include "engine/math/color.h"
#include "shell/model_base.h"

class Card;
struct Sprite;
struct SkillCfg;
struct SkillLevelCfg;
enum class BuildingType;

/// One skill of a card, whose level follows the card's; or a piece of equipment's, at a fixed
/// value. An `offset` counts skill levels from the current one: 0 is now, 1 the next.
class CardSkill : public ModelBase {
public:
    struct Event {
        static constexpr EventKey LevelChange = "LevelChange";  ///< int: the skill's level
    };

    CardSkill(Card& ownerCard, int skillId, int levelCfgId, int buildingIdOrType);
    /// An equipment skill.
    CardSkill(int skillId, double value);

    const SkillCfg& Cfg() const { return *cfg; }
    int GetId() const { return skillId; }
    int GetLevelCfgId() const { return levelCfgId; }
    int GetBuildingIdOrType() const { return buildingIdOrType; }
    const std::shared_ptr<CardSkill>& GetSubSkill() const { return subSkill; }
    bool IsSubSkill() const { return isSubSkill; }
    bool IsEquip() const;
    bool IsBattleSkill() const { return GetSkillType() >= SkillType::BattleSkillStart; }
    const CardEffect& GetEffects() const { return cardEffect; }

    /// 0 while locked.
    int GetLevel() const { return level; }
    bool IsUnlocked() const { return level > 0; }
    int GetMaxLevel() const;
    int CalcSkillLevel(int cardLevel) const;
    /// A locked skill answers as at its first level. Damage and heals scale with the card's power,
    /// shields with its hit points.
    double GetValue(int offset = 0) const;
    /// The card level at which that skill level opens.
    double GetSkillUnlockLevel(int offset = 0) const;

    BigDouble GetProduce(BuildingType buildingType, ManagerType cardType) const;
    BigDouble GetBuildingUpgradeCostRate(BuildingType buildingType, ManagerType cardType) const;
    double GetBuildingSpeedRate(BuildingType buildingType) const;
    BuildingType GetGoodAtBuildingType() const;
    ManagerType GetGoodAtManagerType() const;

    SkillType GetSkillType() const;
    SkillBigType GetSkillBigType() const;
    TargetType GetTargetType() const;
    SkillTriggerType GetTriggerType() const;
    float GetTriggerData() const;
    const std::string& GetHitEffectRes() const;
    const std::string& GetHitEffectAnimationName() const;
    const std::string& GetRoleReleaseSkillAnimation() const;

    std::string GetName() const;
    std::string GetDescription(int offset = 0) const;
    std::string GetTypeName() const;
    Color GetTypeColor() const;
    /// The same colour as it is written in the description's tags.
    const char* GetTypeColorCode() const;
    const Sprite* GetIconSprite() const;

private:
    void OnCardLevelChange(int cardLevel);
    bool Favours(BuildingType buildingType, ManagerType cardType) const;
    std::string TargetText() const;
    std::string ValueText(int offset) const;
    std::string TriggerText() const;

    const SkillCfg* cfg;
    const SkillLevelCfg* levelCfg = nullptr;
    int buildingIdOrType = 0;
    Handle<Card> ownerCard;
    int level = 0;
    std::shared_ptr<CardSkill> subSkill;
    CardEffect cardEffect;
    int skillId;
    int levelCfgId = 0;
    double skillValue = 0;
    bool isSubSkill = false;
};
