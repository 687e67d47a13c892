/*
 * Works out a piece of equipment's stats, effects and upgrade costs from table rows and a bag
 * entry. The equipment row leads to a star row, while the level picks a level row, and the stats
 * are products of the last two. The level lives in the bag entry's data, so `AddLevel` changes
 * that shared record and must then run `UpdateValue` to bring the stats in line. Effects come from
 * the equipment row alone and are parsed once.
 */
#include "cards/equip/equip.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "cards/card.h"
#include "cards/equip/equip_workshop.h"
#include "cards/global.h"
#include "cards/row_or_blank.h"
#include "cards/skill/card_skill.h"
#include "config/equip_tables.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/res_mgr.h"

namespace {

const EquipLevelCfg* LevelRow(int level) {
    return RowOrBlank(EquipLevelCfgMgr::Instance().GetDataByID(level), "equipment level", level);
}

}  // namespace

// `starCfg` is looked up through `cfg`, so `cfg` must be declared before it in the class. Built
// from an id alone, the equipment has no bag entry or owner, and its stats and effects are not
// worked out.
Equip::Equip(int id)
    : cfg(RowOrBlank(EquipCfgMgr::Instance().GetDataByID(id), "equipment", id)),
      starCfg(RowOrBlank(EquipStarCfgMgr::Instance().GetDataByID(cfg->star), "equipment star",
                         cfg->star)),
      levelCfg(BlankRow<EquipLevelCfg>()),
      id(id),
      data(std::make_shared<BagPropVo>()) {}

// The entry's `param` is the equipment id. `data` must be replaced before `UpdateValue`, which
// reads the level from it. The entry and the owner are kept as plain pointers and must outlive
// their use here.
Equip::Equip(BagProp& entry, Card* owner) : Equip(entry.Vo()->param) {
    data = entry.Vo();
    bagProp = &entry;
    ownerCard = owner;
    UpdateValue();
    ParseSkill();
}

Equip::~Equip() = default;

// Values are assigned, not added up, so it can run again after any level change. With a star
// factor of 0.5 and a level factor of 0.5 the bonus is 0.25: a weapon's `GetProduce` gives 1.25,
// while a ring gets a speed rate of 1.25 and a time rate of 1 - 1 / 1.25 = 0.2.
void Equip::UpdateValue() {
    levelCfg = LevelRow(GetLevel());
    const EquipType slot = GetEquipType();
    if (slot == EquipType::Weapon || slot == EquipType::Ring) {
        power = starCfg->power * levelCfg->power;
    } else {
        hp = starCfg->hp * levelCfg->hp;
    }
    // The same bonus enlarges a batch on weapons and clothing, and shortens it on jewellery.
    const float bonus = starCfg->produce * levelCfg->produce;
    if (slot == EquipType::Weapon || slot == EquipType::Clothing) {
        produce = bonus;
    } else {
        speedRate = bonus + 1;
        timeRate = 1 - 1 / speedRate;
    }
    equipPower = starCfg->equipPower * levelCfg->equipPower;
}

// Each entry reads "kind#value", so "7#0.2" gives kind 7 and value 0.2. Entries without both parts
// are skipped, and a number that cannot be parsed counts as 0. If a kind is repeated, the last
// entry wins.
void Equip::ParseSkill() {
    using enum EquipEffectType;
    for (const std::string& entry : cfg->skill) {
        const auto parts = SplitViews(entry, '#');
        if (parts.size() < 2) continue;
        const int kind = ParseInt(parts[0]).value_or(0);
        const double value = ParseDouble(parts[1]).value_or(0);
        switch (EquipEffectType(kind)) {
            case AutoLevelDown: autoLevel = static_cast<int>(value); break;
            case PvpDamageUpValue: damageUpValue = value; break;
            case PvpBeDamageDownValue: damageDownValue = value; break;
            case PvpCriteRate: critRate = value; break;
            case PvpDodgeRate: dodgeRate = value; break;
            default:
                // There is room for one skill, so a later skill entry replaces an earlier one.
                // Unlisted kinds below this bound are ignored.
                if (EquipEffectType(kind) >= SkillAboveBase) {
                    skill = std::make_shared<CardSkill>(kind, value);
                }
        }
    }
}

int Equip::GetStar() const {
    return cfg->star;
}
int Equip::GetQuanlity() const {
    return starCfg->quality;
}
EquipType Equip::GetEquipType() const {
    return EquipType(cfg->type);
}
ManagerType Equip::GetLimiteEquipType() const {
    return ManagerType(cfg->limitType);
}
std::string Equip::GetName() const {
    return Localization::Get(cfg->name);
}
std::string Equip::GetDescription() const {
    return Localization::Get(cfg->descritption);
}
const Sprite* Equip::GetIconSprite() const {
    return ResMgr::GetEquipIcon(cfg->icon);
}
BigDouble Equip::GetProduce() const {
    return 1 + produce;
}

std::string Equip::GetTypeName() const {
    return Localization::Get(fmt::format("equip_type_{}", cfg->type));
}

bool Equip::Fits(EquipType slot, ManagerType wearer) const {
    const ManagerType limit = GetLimiteEquipType();
    return GetEquipType() == slot && (limit == ManagerType::None || limit == wearer);
}

// Turns the plain pointer into a shared one, or null if no shared pointer owns the entry. The
// entry itself must still exist when this is called.
std::shared_ptr<BagProp> Equip::GetBagProp() const {
    return bagProp ? bagProp->weak_from_this().lock() : nullptr;
}

std::shared_ptr<Card> Equip::OwnerCard() const {
    return ownerCard ? ownerCard->weak_from_this().lock() : nullptr;
}

bool Equip::IsViewInfo() const {
    return !ownerCard || ownerCard->IsViewInfo();
}

// The bag entry's `count` holds the level of a piece of equipment, not a number of copies.
int Equip::GetLevel() const {
    return static_cast<int>(data->count);
}
int Equip::GetMaxLevel() const {
    return starCfg->maxLevel;
}
float Equip::GetUpgradeCost() const {
    return levelCfg->cost;
}
float Equip::GetSalePrice() const {
    return cfg->salePrice;
}
float Equip::GetResetLevelReturnedExp() const {
    return Global::GetEquipUpdgaradeCost(1, GetLevel());
}

bool Equip::CanUpgrade() const {
    return GetLevel() < GetMaxLevel() && EquipWorkshop::Exp() >= GetUpgradeCost();
}

// Climbs while the experience lasts, without spending it, and leaves the total in
// `upgradeToMaxCost`. From level 3 with 100 experience and costs of 30, 40 and 50, it pays 30 and
// 40, stops with 30 left, and returns 5 with a total of 70. If nothing can be afforded, it returns
// the current level and a total of 0.
int Equip::GetMaxLevelCanUpgrade() {
    upgradeToMaxCost = 0;
    double budget = EquipWorkshop::Exp();
    int level = GetLevel();
    for (; level < GetMaxLevel(); ++level) {
        const double cost = LevelRow(level)->cost;
        if (budget < cost) break;
        upgradeToMaxCost += cost;
        budget -= cost;
    }
    return level;
}

// Neither checks the level limit nor takes experience; that is left to the caller. Stats are
// recalculated before the event, so listeners read the new ones.
int Equip::AddLevel(int delta) {
    data->count += delta;
    UpdateValue();
    Emit(Event::LevelChange, GetLevel());
    // A reset counts against the task, so that raising and resetting cannot farm it.
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::UpgradeEquip, delta);
    return GetLevel();
}

// From level 5 the step is -4, which lands on 1. At level 1 the step is 0, and the events are
// still sent.
void Equip::ResetLevel() {
    AddLevel(1 - GetLevel());
}
