#pragma once

#include <memory>
#include <string>

#include "base/big_double.h"
#include "cards/card_types.h"
#include "shell/model_base.h"

class BagProp;
class Card;
class CardSkill;
struct Sprite;
struct BagPropVo;
struct EquipCfg;
struct EquipLevelCfg;
struct EquipStarCfg;

/// The ids in a piece's skill list. From `SkillAboveBase` on, the id names a battle skill.
enum class EquipEffectType {
    None = 0,
    AutoLevelDown = 1,
    PvpDamageUpValue = 2,
    PvpBeDamageDownValue = 3,
    PvpCriteRate = 4,
    PvpDodgeRate = 5,
    SkillAboveBase = 2000,
};

/// A piece of equipment: the live model over a bag record whose count is the piece's level and
/// whose parameter is its id. The record lies in the bag, or in the card that wears the piece.
class Equip : public ModelBase {
public:
    struct Event {
        static constexpr EventKey LevelChange = "LevelChange";  ///< int: the level
    };

    /// `owner` is the card that wears it, null for a piece in the bag. A bag entry owns its
    /// `Equip`, so the entry is only remembered weakly.
    Equip(BagProp& bagProp, Card* owner);
    /// A piece known by its id alone: names, icon and star, but no level or values.
    explicit Equip(int id);
    ~Equip() override;

    const EquipCfg& Cfg() const { return *cfg; }
    int GetId() const { return id; }
    int GetStar() const;
    int GetQuanlity() const;
    EquipType GetEquipType() const;
    /// The only manager type that may wear it; `None` for all.
    ManagerType GetLimiteEquipType() const;
    bool Fits(EquipType slot, ManagerType wearer) const;
    std::string GetName() const;
    std::string GetTypeName() const;
    std::string GetDescription() const;
    const Sprite* GetIconSprite() const;
    /// The bag entry that it was built from, null once that has left the bag.
    std::shared_ptr<BagProp> GetBagProp() const;
    std::shared_ptr<Card> OwnerCard() const;
    bool IsViewInfo() const;

    BigDouble GetProduce() const;
    double GetPower() const { return power; }
    double GetHp() const { return hp; }
    /// The piece's rating, for screens and sorting.
    double GetEquipPower() const { return equipPower; }
    double GetBuildingSpeedRate() const { return speedRate; }
    /// The share by which a production interval shrinks.
    double GetTimeRate() const { return timeRate; }
    int GetAutoLevel() const { return autoLevel; }
    double GetDamageUp() const { return damageUpValue; }
    double GetDamageDown() const { return damageDownValue; }
    double GetCritRate() const { return critRate; }
    double GetDodgeRate() const { return dodgeRate; }
    const std::shared_ptr<CardSkill>& GetSkill() const { return skill; }

    int GetLevel() const;
    int GetMaxLevel() const;
    float GetUpgradeCost() const;
    bool CanUpgrade() const;
    /// The highest level that the experience held reaches; `GetToMaxUpgradeCost` is then its price.
    int GetMaxLevelCanUpgrade();
    double GetToMaxUpgradeCost() const { return upgradeToMaxCost; }
    /// Neither checks the limit nor takes experience. Answers the new level.
    int AddLevel(int delta);
    void ResetLevel();
    float GetResetLevelReturnedExp() const;
    float GetSalePrice() const;
    void UpdateValue();

private:
    void ParseSkill();

    const EquipCfg* cfg;
    const EquipStarCfg* starCfg;
    const EquipLevelCfg* levelCfg;
    int id;
    double power = 0;
    double hp = 0;
    double produce = 0;
    double equipPower = 0;
    double speedRate = 1;
    double timeRate = 0;
    int autoLevel = 0;
    std::shared_ptr<BagPropVo> data;
    Handle<BagProp> bagProp;
    Handle<Card> ownerCard;
    double upgradeToMaxCost = 0;
    double damageUpValue = 0;
    double damageDownValue = 0;
    double critRate = 0;
    double dodgeRate = 0;
    std::shared_ptr<CardSkill> skill;
};
