// Card: what level, star, skills, equipment, talents, link and combinations add up to.
#include <cmath>

#include "cards/card.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/equip/equip.h"
#include "cards/link/link_mgr.h"
#include "cards/skill/card_skill.h"
#include "cards/talent/card_talent_mgr.h"
#include "config/card_tables.h"
#include "islands/building/building_type.h"
#include "shell/game.h"

namespace {

/// Small values are shown in full, where a fraction would look odd.
double RoundUpIfSmall(double value) {
    // 12.3 becomes 13, while 1234.5 stays as it is.
    return value < 1000 ? std::ceil(value) : value;
}

// The result keeps the order of the skills. Each entry is dereferenced, so the list must not hold
// a null.
template <class Predicate>
CardSkillList SkillsWhere(const CardSkillList& skills, Predicate wanted) {
    CardSkillList found;
    for (const auto& skill : skills) {
        if (wanted(*skill)) found.push_back(skill);
    }
    return found;
}

}  // namespace

void Card::UpdateValue() {
    // An invalid card keeps its old figures and emits nothing.
    if (!isValid) return;
    produce = BigDouble::Parse(levelCfg->produce) * BigDouble::Parse(starCfg->produce);
    power = levelCfg->power * starCfg->power;
    hp = levelCfg->hp * starCfg->power;  // A star scales power and hit points alike.
    upgradeCost = LevelCost(GetLevel());
    // Only the raw figures have changed by now. The power in the record stays as cached until
    // UpdateBattlePower, which AddLevel and AddStar call after Regrow.
    Emit(Event::PowerChange, GetPower());
}

double Card::GetLevelPower() const {
    return levelCfg->power;
}

double Card::LinkBattleMul() const {
    // Without a bonus the multiplier is 1, which leaves the products in GetPower and GetHp
    // unchanged.
    return HasLinkBonus() ? LinkMgr::GetLinkStarBattleMul(data->linkedStar) : 1;
}

// Takes a pointer to the Equip getter to be summed, and skips empty slots. GetPower and GetHp pass
// the card's own figure as the base, so equipment is added before anything is multiplied.
double Card::SumOverEquips(double (Equip::*value)() const, double base) const {
    for (const auto& equip : equips) {
        if (equip) base += ((*equip).*value)();
    }
    return base;
}

const CardTalentAttribute& Card::Talents() const {
    return talentMgr->GetTalentAttribute();
}

double Card::GetPower() const {
    // Combination and link scale the equipment too: power 100 with pieces of 20 and 30 makes 150,
    // and boosts of 1.2 and 1.5 raise that to 270. Talents are left out and join in
    // GetBattlePower.
    return SumOverEquips(&Equip::GetPower, power) *
           Game::cardCombinationMgr->GetPowerBoost(contry) * LinkBattleMul();
}

void Card::UpdateBattlePower() {
    data->power = RoundUpIfSmall(GetPower());
}
double Card::GetBattlePower() const {
    // Builds on the cached power, so it is only as fresh as the last UpdateBattlePower. A cached
    // 270 and 30.5 from talents give 301.
    return RoundUpIfSmall(data->power + Talents().GetPower());
}

double Card::GetHp() const {
    // Talents are added after the link has multiplied, so they are not scaled: 500 from the card,
    // 100 from equipment, a link of 1.5 and 50 from talents give 950. The combination boost does
    // not touch hit points.
    return RoundUpIfSmall(SumOverEquips(&Equip::GetHp, hp) * LinkBattleMul() + Talents().GetHp());
}

double Card::GetHpPercent() const {
    const double fullHp = GetHp();
    // Saved hit points can exceed the full amount, for instance once equipment has come off, so
    // the share is capped at 1.
    return fullHp > 0 ? std::min(data->hp / fullHp, 1.0) : 0;
}

BigDouble Card::GetProduce() const {
    return HasLinkBonus() ? produce * LinkMgr::GetLinkStarProduceMul(data->linkedStar) : produce;
}

BigDouble Card::GetProduce(BuildingType buildingType) const {
    return GetProduce() * GetEquipProduce() * GetSkillProduce(buildingType) *
           BigDouble(Game::cardCombinationMgr->GetProduceBoost(contry)) *
           talentMgr->GetbuildingBooster().produce;
}

BigDouble Card::GetOwnProduce() const {
    // Leaves out the skills, which need a building type, and the combination boost.
    return GetProduce() * GetEquipProduce() * talentMgr->GetbuildingBooster().produce;
}

void Card::UseStageTalents() {
    talentMgr->ResetCardTalentAttribute(BattleFunctionType::StageBattle, true);
    UpdateBattlePower();
}

BigDouble Card::GetEquipProduce() const {
    BigDouble total = 1;
    for (const auto& equip : equips) {
        // Only the part above 1 is added up, so pieces of 1.2 and 1.5 give 1.7 and not 1.8.
        if (equip) total += equip->GetProduce() - 1;
    }
    return total;
}

BigDouble Card::GetSkillProduce(BuildingType buildingType) const {
    BigDouble product = 1;
    for (const auto& skill : skills) {
        // Skills multiply where equipment adds: 1.2 and 1.5 give 1.8 here. Locked skills have no
        // effect.
        if (skill->IsUnlocked()) product *= skill->GetProduce(buildingType, type);
    }
    return product;
}

BigDouble Card::GetBuildingUpgradeCostRate(BuildingType buildingType, bool ignoreTalent) const {
    BigDouble rate = 1;
    for (const auto& skill : skills) {
        if (skill->IsUnlocked()) rate *= skill->GetBuildingUpgradeCostRate(buildingType, type);
    }
    // Unlocked skills multiply, so rates of 0.9 and 0.8 give 0.72 before the talents' rate is
    // applied.
    return ignoreTalent ? rate : rate * talentMgr->GetbuildingBooster().costRate;
}

double Card::GetSkillSpeedRate(BuildingType buildingType) const {
    // Starts at 0 and not at 1, so 0 means that no unlocked skill helps. GetBuildingTimeRate
    // depends on this to avoid dividing by zero.
    double rate = 0;
    for (const auto& skill : skills) {
        if (skill->IsUnlocked()) rate += skill->GetBuildingSpeedRate(buildingType);
    }
    return rate;
}

double Card::GetEquipSpeedRate() const {
    double rate = 1;
    for (const auto& jewel : {RingEquip(), NecklaceEquip()}) {
        // A rate of 1 or less is ignored, so jewels can never slow a building down. Rates of 1.2
        // and 1.3 give 1.5, and the result is at least 1.
        if (jewel && jewel->GetBuildingSpeedRate() > 1) rate += jewel->GetBuildingSpeedRate() - 1;
    }
    return rate;
}

double Card::GetBuildingTimeRate(BuildingType buildingType) const {
    const double skillSpeed = GetSkillSpeedRate(buildingType);
    // Speeds turn into time by division: a skill speed of 2, jewels at 1.25 and a talent rate of 1
    // give 0.5 * 0.8 = 0.4 of the time.
    return (skillSpeed > 0 ? 1 / skillSpeed : 1) * (1 / GetEquipSpeedRate()) *
           talentMgr->GetbuildingBooster().timeRate;
}

int Card::GetAutoLevel() const {
    int levels = 0;
    for (const auto& equip : equips) {
        if (equip) levels += equip->GetAutoLevel();
    }
    return levels;
}

BuildingType Card::GetGoodAtBuilding() const {
    for (const auto& skill : skills) {
        // The first skill that names a building decides, so the order of the skills matters.
        // Locked skills count as well.
        if (const auto kind = skill->GetGoodAtBuildingType(); kind != BuildingType::None)
            return kind;
    }
    return BuildingType::None;
}

ManagerType Card::GetGoodAtManagerType() const {
    for (const auto& skill : skills) {
        // As with buildings, the first skill that names a kind wins, whether it is unlocked or
        // not.
        if (const auto kind = skill->GetGoodAtManagerType(); kind != ManagerType::None) return kind;
    }
    return ManagerType::None;
}

CardSkillList Card::GetBattleSkills() const {
    return SkillsWhere(skills, [](const CardSkill& skill) { return skill.IsBattleSkill(); });
}

CardSkillList Card::GetAllBuildingSkills() const {
    return SkillsWhere(skills, [](const CardSkill& skill) { return !skill.IsBattleSkill(); });
}

CardSkillList Card::GetAllUnlockedFightSkills(bool withEquip) const {
    CardSkillList found = SkillsWhere(
        skills, [](const CardSkill& skill) { return skill.IsBattleSkill() && skill.IsUnlocked(); });
    for (const auto& equip : equips) {
        // Skills from equipment come after the card's own and are not tested for being unlocked or
        // for battle.
        if (withEquip && equip && equip->GetSkill()) found.push_back(equip->GetSkill());
    }
    return found;
}

double Card::GetEquipPower() const {
    return SumOverEquips(&Equip::GetEquipPower);
}
double Card::GetBossBattlePowerUp() const {
    return Talents().GetBossUp();
}
double Card::GetBossBattlePowerDown() const {
    return Talents().GetBossDown();
}
double Card::GetDamageUp() const {
    return Talents().GetDamageUp();
}
double Card::GetDamageDown() const {
    return Talents().GetgetDamageDown();
}
double Card::GetHitRate() const {
    return Talents().GetHitRate();
}
double Card::GetHealUp() const {
    return Talents().GetHealUp();
}
double Card::GetPowerUp() const {
    return Talents().GetPowerUp();
}
double Card::GetCritRate() const {
    // Equipment and talents add up here, so a card with neither has a rate of 0.
    return SumOverEquips(&Equip::GetCritRate) + Talents().GetCrit();
}

double Card::GetDodgeRate() const {
    return SumOverEquips(&Equip::GetDodgeRate) + Talents().GetDodge();
}

double Card::GetPvPBattlePowerUp() const {
    // The damage bonus of equipment counts here but not in Card::GetDamageUp, which reads the
    // talents alone.
    return SumOverEquips(&Equip::GetDamageUp) + Talents().GetPvpUp();
}

double Card::GetPvPBattlePowerDown() const {
    return SumOverEquips(&Equip::GetDamageDown) + Talents().GetPvpDown();
}
