/*
 * Joins a skill's table row with a level curve and answers for its value, its bonuses and its
 * texts. A card's skill listens to its owner: when the card's level crosses a threshold of the
 * curve, the skill level changes, the effects are rebuilt and listeners are told. An equipment
 * skill has neither curve nor owner and keeps a fixed value. Most answers pass through `GetValue`,
 * which picks the entry for the level and may scale it by the owner's stats. The bonus getters
 * return a neutral number when the skill does not apply.
 */
#include "cards/skill/card_skill.h"

#include <cmath>

#include "base/numbers.h"
#include "cards/card.h"
#include "cards/global.h"
#include "cards/row_or_blank.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "islands/building/building_type.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"

namespace {

constexpr int kFirstEquipSkill = 20001;
constexpr int kLastEquipSkill = 39999;

/// By `SkillBigType`.
constexpr std::array typeColors{"#8F8F8F", "#4881DE", "#D05A46", "#A5C346",
                                "#F8E56D", "#B53ADA", "#4EA1A5", "#504b95"};

/// These two have a name for each building that they may favour.
bool IsNamedAfterBuilding(int skillId) {
    return skillId == 1 || skillId == 6;
}

bool AimsAtBuilding(SkillType type) {
    using enum SkillType;
    return type == BuildingProduce || type == BuildingProduceSpeed || type == BuildingUpgradeCost ||
           type == ManagerProduceAndCost;
}

// For these types `buildingIdOrType` holds a manager type, while for those above it holds a
// building.
bool AimsAtManagerType(SkillType type) {
    return type == SkillType::ManagerTypeProduce || type == SkillType::ManagerTypeProduceAndCost;
}

/// The entry of a per-level list for `offset` levels from `level`, held within the list.
template <class T>
double AtLevel(const std::vector<T>& perLevel, int level, int offset) {
    if (perLevel.empty()) return 0;
    const int last = static_cast<int>(perLevel.size()) - 1;
    // Level 1 is index 0, and a locked skill counts from there too. With five entries, level 3 and
    // offset 1 read index 3; level 5 and offset 1 stay on index 4.
    return perLevel[std::clamp(std::max(level - 1, 0) + offset, 0, last)];
}

// Never null: an unknown id yields a blank row, so `cfg` can be read without a check.
const SkillCfg* SkillRow(int id) {
    return RowOrBlank(SkillCfgMgr::Instance().GetDataByID(id), "skill", id);
}

}  // namespace

CardSkill::CardSkill(Card& owner, int skillId, int levelCfgId, int buildingIdOrType)
    : cfg(SkillRow(skillId)),
      levelCfg(RowOrBlank(SkillLevelCfgMgr::Instance().GetDataByID(levelCfgId), "skill level curve",
                          levelCfgId)),
      buildingIdOrType(buildingIdOrType),
      ownerCard(&owner),
      skillId(skillId),
      levelCfgId(levelCfgId) {
    level = CalcSkillLevel(owner.GetLevel());
    // `GetValue` reads `level`, so the level has to be set first.
    cardEffect = CardEffect(GetValue(), cfg->effect);
    owner.On(Card::Event::LevelChange, this, &CardSkill::OnCardLevelChange);
    if (cfg->subId != 0) {
        // The sub-skill shares the curve and the target, and subscribes to the owner by itself, so
        // its level moves without help from this skill.
        subSkill = std::make_shared<CardSkill>(owner, cfg->subId, levelCfgId, buildingIdOrType);
        subSkill->isSubSkill = true;
    }
}

// `levelCfg` stays null, which is how the other methods tell a fixed value from a curve. `cfg`
// must stay declared before `cardEffect`, whose initializer reads it.
CardSkill::CardSkill(int skillId, double value)
    : cfg(SkillRow(skillId)), cardEffect(value, cfg->effect), skillId(skillId), skillValue(value) {
    // A nonzero `SkillValue` entry in the effect list replaces the value passed in.
    if (const double fixed = cardEffect.GetParam(BuffType::SkillValue); fixed != 0) {
        skillValue = fixed;
    }
}

bool CardSkill::IsEquip() const {
    // Goes by the id alone, both ends included, and not by the constructor used.
    return skillId >= kFirstEquipSkill && skillId <= kLastEquipSkill;
}
int CardSkill::GetMaxLevel() const {
    return levelCfg ? std::ssize(levelCfg->values) : 0;
}

int CardSkill::CalcSkillLevel(int cardLevel) const {
    if (!levelCfg) return 0;
    // Counts the thresholds at or below the card's level, so the list must be in ascending order.
    // With 5, 10 and 20, a card at level 4 gives 0, which is locked, and one at level 10 gives 2.
    return std::ranges::upper_bound(levelCfg->levels, cardLevel) - levelCfg->levels.begin();
}

// A jump over several thresholds sends one event with the final level. Level and effects are both
// updated before it, so listeners read the new state.
void CardSkill::OnCardLevelChange(int cardLevel) {
    const int reached = CalcSkillLevel(cardLevel);
    if (reached == level) return;
    level = reached;
    cardEffect = CardEffect(GetValue(), cfg->effect);
    Emit(Event::LevelChange, level);
}

double CardSkill::GetValue(int offset) const {
    if (!levelCfg) return skillValue;
    const double value = AtLevel(levelCfg->values, level, offset);
    // Without an owner there are no stats to scale by, so the bare factor is returned.
    if (!ownerCard) return value;
    switch (GetSkillType()) {
        case SkillType::BattleDamage:
        // The power is read at each call: a factor of 1.5 with power 200 gives 300.
        case SkillType::BattleHeal: return value * ownerCard->GetPower();
        case SkillType::BattleShield: return value * ownerCard->GetHp();
        default: return value;
    }
}

double CardSkill::GetSkillUnlockLevel(int offset) const {
    // For a locked skill, offset 0 gives the first threshold, the card level that unlocks it. At
    // the top level, offset 1 repeats the last threshold.
    return levelCfg ? AtLevel(levelCfg->levels, level, offset) : 0;
}

// Compares the building or the manager type, whichever the skill aims at. A skill that aims at
// neither favours nothing.
bool CardSkill::Favours(BuildingType buildingType, ManagerType cardType) const {
    if (AimsAtBuilding(GetSkillType())) return buildingType == BuildingType(buildingIdOrType);
    return AimsAtManagerType(GetSkillType()) && cardType == ManagerType(buildingIdOrType);
}

BigDouble CardSkill::GetProduce(BuildingType buildingType, ManagerType cardType) const {
    const SkillType type = GetSkillType();
    const bool raisesProduce =
        type != SkillType::BuildingProduceSpeed && type != SkillType::BuildingUpgradeCost;
    // This is a factor, so 1 means no change.
    return raisesProduce && Favours(buildingType, cardType) ? GetValue() : 1.0;
}

BigDouble CardSkill::GetBuildingUpgradeCostRate(BuildingType buildingType,
                                                ManagerType cardType) const {
    // This relies on the order of the enum. Later types that aim at neither a building nor a
    // manager type also pass here, and `Favours` turns them away.
    const bool cutsCost = GetSkillType() >= SkillType::BuildingUpgradeCost;
    return cutsCost && Favours(buildingType, cardType) ? GetValue() : 1.0;
}

double CardSkill::GetBuildingSpeedRate(BuildingType buildingType) const {
    const bool speedsUp = GetSkillType() == SkillType::BuildingProduceSpeed;
    // Here no effect is 0, not 1. `None` will do as the manager type, because a speed skill is
    // matched by its building alone.
    return speedsUp && Favours(buildingType, ManagerType::None) ? GetValue() : 0;
}

BuildingType CardSkill::GetGoodAtBuildingType() const {
    const SkillType type = GetSkillType();
    // `ManagerProduceAndCost` favours a building in the sums above but is not reported as being
    // good at one.
    const bool counts = AimsAtBuilding(type) && type != SkillType::ManagerProduceAndCost;
    return BuildingType(counts ? buildingIdOrType : 0);
}

ManagerType CardSkill::GetGoodAtManagerType() const {
    return ManagerType(GetSkillType() == SkillType::ManagerTypeProduce ? buildingIdOrType : 0);
}

SkillType CardSkill::GetSkillType() const {
    return SkillType(cfg->type);
}
SkillBigType CardSkill::GetSkillBigType() const {
    return SkillBigType(cfg->bigType);
}
TargetType CardSkill::GetTargetType() const {
    return TargetType(cfg->targetType);
}
SkillTriggerType CardSkill::GetTriggerType() const {
    return SkillTriggerType(cfg->triggerType);
}
float CardSkill::GetTriggerData() const {
    return cfg->triggerData;
}
const std::string& CardSkill::GetHitEffectRes() const {
    return cfg->hitEffectRes;
}
const std::string& CardSkill::GetHitEffectAnimationName() const {
    return cfg->hitEffectAnimation;
}

const std::string& CardSkill::GetRoleReleaseSkillAnimation() const {
    return cfg->releaseSkillAnimation;
}

std::string CardSkill::GetName() const {
    if (!IsNamedAfterBuilding(skillId) || !ownerCard) return Localization::Get(cfg->name);
    const TextArgument building[] = {ownerCard->GetGoodAtBuilding()};
    // The building is filled into the text key first, and the finished key is then looked up.
    // Without an owner the plain key is used.
    return Localization::Get(Localization::Fill(cfg->name, building));
}

std::string CardSkill::GetDescription(int offset) const {
    const auto tinted = [this](const std::string& text) {
        return fmt::format("<color={}>{}</color>", GetTypeColorCode(), text);
    };
    // The order is fixed: target, value, trigger. The translated texts rely on it for their
    // placeholders.
    return Localization::Format(cfg->description, tinted(TargetText()), tinted(ValueText(offset)),
                                tinted(TriggerText()));
}

std::string CardSkill::TargetText() const {
    if (AimsAtBuilding(GetSkillType())) {
        return Localization::Get(fmt::format("building{}", buildingIdOrType));
    }
    if (AimsAtManagerType(GetSkillType())) {
        return Global::ToLocalString(ManagerType(buildingIdOrType));
    }
    return Localization::Get(fmt::format("target_type_{}", cfg->targetType));
}

std::string CardSkill::ValueText(int offset) const {
    using enum SkillType;
    const double value = GetValue(offset);
    switch (GetSkillType()) {
        case BattleRevive:
        case BattleBuff:
        case SelfBattleAttakcUpAndInherite: return PercentText(value);
        case BattleHeal:
        case BattleShield:
        // A value below 1 is shown as a share and any other as an amount: 0.25 as a percentage,
        // 340 as a number.
        case BattleHealPowerHp: return value < 1 ? PercentText(value) : Tools::ToDisplayUnit(value);
        case BattleAttakcUp:
        // These values are factors around 1, so the distance from 1 is shown: 1.2 and 0.8 both
        // give 0.2.
        case BattleDeBuff: return PercentText(std::abs(value - 1));
        default: return Tools::ToDisplayUnit(value);
    }
}

std::string CardSkill::TriggerText() const {
    using enum SkillTriggerType;
    const SkillTriggerType trigger = GetTriggerType();
    const bool isShareOfHp =
        trigger == HpLowPercent || trigger == HpLowChangedPercent || trigger == OneDeathAndHpAbove;
    // A round or a count is a whole number, so it is shown as one: "In round 2", not "2.00".
    return isShareOfHp ? PercentText(cfg->triggerData)
                       : Tools::ToDisplayUnit(static_cast<double>(cfg->triggerData));
}

std::string CardSkill::GetTypeName() const {
    return Localization::Get(fmt::format("skill_type_{}", cfg->bigType));
}

const char* CardSkill::GetTypeColorCode() const {
    // A type past the eight colours takes the last one. A negative type does too, since the cast
    // makes it a huge number.
    return typeColors[std::min(static_cast<size_t>(cfg->bigType), typeColors.size() - 1)];
}

Color CardSkill::GetTypeColor() const {
    return Color::Parse(GetTypeColorCode()).value_or(Color::White());
}

const Sprite* CardSkill::GetIconSprite() const {
    return ResMgr::GetSkillIcon(cfg->icon);
}
