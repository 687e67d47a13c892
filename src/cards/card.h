#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/big_double.h"
#include "cards/card_types.h"
#include "cards/card_vo.h"
#include "shell/model_base.h"

class BagProp;
class CardSkill;
class CardTalentAttribute;
class CardTalentMgr;
class Equip;
struct Sprite;
struct CardCfg;
struct CardLevelCfg;
struct CardStarCfg;
enum class BuildingType;

using CardSkillList = std::vector<std::shared_ptr<CardSkill>>;
using EquipList = std::vector<std::shared_ptr<Equip>>;

/// A captain: manages a building and fights in a team. The live model over one `CardVo`, into which
/// it writes every change. Always held by `shared_ptr`; a card outside a collection is a preview.
class Card : public ModelBase, public std::enable_shared_from_this<Card> {
public:
    struct Event {
        static constexpr EventKey LevelChange = "LevelChange";  ///< int: the effective level
        static constexpr EventKey SkinChanged = "SkinChanged";
        static constexpr EventKey StarChange = "StarChange";    ///< int: the star
        static constexpr EventKey PowerChange = "PowerChange";  ///< double: `GetPower()`
        static constexpr EventKey Unlocked = "Unlocked";
        static constexpr EventKey LinkChanged = "LinkChanged";
        static constexpr EventKey CountChanged = "CountChanged";  ///< int: the spare copies
        static constexpr EventKey EquipChanged = "EquipChanged";
        static constexpr EventKey AddToBattle = "AddToBattle";  ///< int: the place in the team
        static constexpr EventKey RemovedFromBattle = "RemovedFromBattle";
    };

    /// A record from another player goes through `SanitizeForeignCard` (cards/foreign_card.h)
    /// first.
    Card(std::shared_ptr<CardVo> vo, bool isUnlocked);
    /// A preview at the card's lowest star and level 1.
    explicit Card(int id);
    ~Card() override;

    /// False when the tables lack the card's rows. Such a card is blank and all its values are 0.
    bool IsValid() const { return isValid; }
    std::string ToString() const;

    // Who the captain is.
    const std::shared_ptr<CardVo>& GetSaveData() const { return data; }
    const CardCfg& Cfg() const { return *cfg; }
    int GetId() const { return data->id; }
    int GetSkinId() const { return data->skinId; }
    Contry GetContry() const { return contry; }
    ManagerType GetManagerType() const { return type; }
    Quality GetQulity() const { return quality; }
    /// `None` matches anything.
    bool Matches(Quality wantedQuality, Contry wantedContry, ManagerType wantedType) const;
    std::string GetContryName() const;
    std::string GetManagerTypeName() const;
    std::string GetName() const;
    std::string GetSkinName() const;
    const std::string& GetRes() const;
    std::string GetResPath() const;
    std::string GetBattleResPath() const;
    const std::string& GetBattleUnitPath() const;
    const Sprite* GetBigIconSprite() const;
    const Sprite* GetIconSprite() const;
    const Sprite* GetHeadSprite() const;
    const Sprite* GetBattleHeadSprite() const;
    const Sprite* GetBulletSprite() const;

    // Ownership.
    bool IsUnlocked() const { return isUnlocked; }
    void Unlock();
    /// A preview is never saved or published, and the screens show it read-only.
    bool IsViewInfo() const { return isViewInfo; }
    void SetIsViewInfo(bool value) { isViewInfo = value; }
    int Count() const { return data->count; }
    void SetCount(int count);
    bool IsStarCostLocked() const { return data->isStarCostLocked; }
    void SetIsStarCostLocked(bool value) { data->isStarCostLocked = value; }

    // Levels. The effective level is the higher of the card's own and the one shared by a link.
    int GetLevel(bool isLinkActive = true) const;
    int GetMaxLevel() const;
    /// Takes no rum. A count of 0 only refreshes. Answers the effective level.
    int AddLevel(int count);
    /// Pays for that many levels and adds them. False when the rum or the limit does not allow it.
    bool BuyLevels(int count);
    double GetUpgradeCost() const { return upgradeCost; }
    /// For badges: wants strictly more rum than the next level costs.
    bool CanUpgradeLevel() const;
    /// The highest level that the rum at hand reaches; `GetToMaxUpgradeCost` is then its price.
    int GetMaxLevelCanUpgrade();
    double GetToMaxUpgradeCost() const { return upgradeToMaxCost; }
    /// The rum that the levels from `start` up to `end` cost.
    double GetResetReturnedRum(int end, int start = 1) const;
    void ResetLevel();

    // Stars.
    int GetStar() const { return data->star; }
    int GetMaxStar() const;
    /// Takes no copies. Answers the star.
    int AddStar(int count);
    /// For badges: an estimate from the collection's spare copies.
    bool CanUpgradeStar() const;
    /// Copies wanted for the next star: of this card, twice of its country, twice of its type.
    const std::vector<int>& GetUpgradeStarCostDetail() const;
    Quality GetUpgradeStarCostQuanlity() const;
    void ResetStar();
    /// What the copies spent on this card's stars are worth to an exchange entry.
    float GetExchangeScore(Contry wantedContry, ManagerType wantedType) const;

    // Power and hit points.
    void UpdateValue();
    double GetBasePower() const { return power; }
    double GetLevelPower() const;
    double GetPower() const;
    /// Caches `GetPower()` in the record, where `GetBattlePower` and other players read it.
    void UpdateBattlePower();
    double GetBattlePower() const;
    double GetHp() const;
    double GetSavedHp() const { return data->hp; }
    void SaveHp(double value) { data->hp = value; }
    void ResetHp() { data->hp = GetHp(); }
    double GetHpPercent() const;

    // What the card brings to a building.
    BigDouble GetProduce() const;
    BigDouble GetProduce(BuildingType buildingType) const;
    /// What it brings to any building: its level, its equipment and its income talents, before
    /// the building's own skills and the country's boost.
    BigDouble GetOwnProduce() const;
    BigDouble GetEquipProduce() const;
    BigDouble GetSkillProduce(BuildingType buildingType) const;
    /// The building divides its upgrade cost by this.
    BigDouble GetBuildingUpgradeCostRate(BuildingType buildingType,
                                         bool ignoreTalent = false) const;
    double GetSkillSpeedRate(BuildingType buildingType) const;
    double GetEquipSpeedRate() const;
    /// The building multiplies its production interval by this.
    double GetBuildingTimeRate(BuildingType buildingType) const;
    /// Levels taken off the building's requirement for working by itself.
    int GetAutoLevel() const;
    BuildingType GetGoodAtBuilding() const;
    ManagerType GetGoodAtManagerType() const;

    // What it brings to a battle, with the talent group last chosen by `ResetCardTalentAttribute`.
    /// Chooses the group for stage battles and recounts the power, so that the card's figures read
    /// as it fights on the ladder.
    void UseStageTalents();
    double GetBossBattlePowerUp() const;
    double GetBossBattlePowerDown() const;
    double GetPvPBattlePowerUp() const;
    double GetPvPBattlePowerDown() const;
    double GetDamageUp() const;
    double GetDamageDown() const;
    double GetDodgeRate() const;
    double GetCritRate() const;
    double GetHitRate() const;
    double GetHealUp() const;
    double GetPowerUp() const;
    void AddToBattle(int posIndex);
    void RemovedFromBattle();

    // Skills and talents.
    const CardSkillList& GetSkills() const { return skills; }
    CardSkillList GetBattleSkills() const;
    CardSkillList GetAllBuildingSkills() const;
    CardSkillList GetAllUnlockedFightSkills(bool withEquip) const;
    /// Never null. A swap hands the card another one.
    const std::shared_ptr<CardTalentMgr>& GetTalentMgr() const { return talentMgr; }

    // Equipment. `EquipUp` and `EquipDown` leave the bag to their caller.
    void EquipUp(EquipType slot, const std::shared_ptr<BagProp>& equipProp,
                 bool isOnConstructer = false);
    std::shared_ptr<BagProp> EquipDown(EquipType slot);
    void ReturnEquipToBag(EquipType slot);
    void RemoveAllEquips();
    std::shared_ptr<Equip> GetEquip(EquipType slot) const;
    std::shared_ptr<Equip> WeaponEquip() const { return GetEquip(EquipType::Weapon); }
    std::shared_ptr<Equip> ClothEquip() const { return GetEquip(EquipType::Clothing); }
    std::shared_ptr<Equip> RingEquip() const { return GetEquip(EquipType::Ring); }
    std::shared_ptr<Equip> NecklaceEquip() const { return GetEquip(EquipType::Necklace); }
    EquipList GetAllEquips() const;
    double GetEquipPower() const;

    // The card's side of links, skins and swaps.
    int GetLinkedId() const { return data->linkedId; }
    bool IsLinked() const { return data->linkedId > 0; }
    /// The card that it is linked with, if it is one of the player's own.
    std::shared_ptr<Card> GetPartner() const;
    bool CanLinkOther() const { return quality == Quality::SS; }
    bool CanBeLinked() const { return quality == Quality::S; }
    void LinkCard(int otherId, int level, int maxLevel, int star);
    void UnLinkCard();
    void SetSkinId(int id);
    bool HasUnlockedSkin() const;
    /// Exchanges spare copies, level, star and talents. Equipment, link and skin stay.
    void SwapCard(Card& other);
    void UpdateSwap(int level, int star, std::shared_ptr<CardTalentMgrVo> talentMgrVo,
                    std::shared_ptr<CardTalentMgr> mgr);

    /// Republishes the player's profile shortly, if this card is in a team that others can see.
    void CheckAndSendToServer();
    bool IsInPublicTeam() const;

private:
    void ReadRows();
    void BuildSkills();
    /// Re-reads the rows and values after a change of level or star; a wound stays as deep.
    void Regrow();
    bool HasLinkBonus() const { return CanLinkOther() && IsLinked(); }
    double LinkBattleMul() const;
    void ShareMaxLevel();
    /// An event sets its own limits for the cards that the player owns there.
    bool IsEventCard() const;
    double LevelCost(int level) const;
    const CardTalentAttribute& Talents() const;
    double SumOverEquips(double (Equip::*value)() const, double base = 0) const;
    void Vacate(EquipType slot);
    void OnEquipLevelChanged();
    void AnnounceEquipChange();

    std::shared_ptr<CardVo> data;
    // The rows are never null: a blank one stands in for a missing one.
    const CardCfg* cfg = nullptr;
    const CardStarCfg* starCfg = nullptr;
    const CardLevelCfg* levelCfg = nullptr;
    ManagerType type = ManagerType::None;
    Contry contry = Contry::None;
    Quality quality = Quality::None;
    BigDouble produce;
    double power = 0;
    double hp = 0;
    double upgradeCost = 0;
    double upgradeToMaxCost = 0;
    bool isValid = false;
    bool isUnlocked = false;
    bool isViewInfo = true;
    CardSkillList skills;
    std::array<std::shared_ptr<Equip>, std::size(kEquipSlots)> equips;
    std::shared_ptr<CardTalentMgr> talentMgr;
};

using CardList = std::vector<std::shared_ptr<Card>>;
