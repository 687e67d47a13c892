#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_function_type.h"
#include "cards/talent/card_talent_attribute.h"
#include "cards/talent/card_talent_group_data.h"
#include "islands/building/building_booster.h"
#include "shell/model_base.h"

class Card;
struct CardVo;

/// How drawing for one particular talent has ended.
struct TalentSearch {
    std::shared_ptr<CardTalentData> last;  ///< Null when the coins did not cover a single roll.
    bool isFound = false;
    int rolls = 0;
    int coinsReturned = 0;
};

/// One card's talents: the bag of those rolled, and six groups filled from it. One of the income
/// groups (0-2) boosts the card's building; each kind of battle uses one battle group (3-5).
class CardTalentMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey OwnCountChange = "OwnCountChange";
        static constexpr EventKey BagCapacityChange = "BagCapacityChange";
        /// int: the chooser position handed to `SetCardTalentGroupData`
        static constexpr EventKey GroupDataChange = "GroupDataChange";
        static constexpr EventKey CardTalentChange = "CardTalentChange";
    };

    static constexpr int IncomeTalentGroupStageLimit = 50;  ///< Opens income groups 1 and 2.
    static constexpr int SpendTalentCoin = 100;
    static constexpr int InitBagCapacity = 100;
    static constexpr int MaxBuyBagCapacity = 100;
    static constexpr int kCapacityBlock = 5;
    static constexpr int kGroupCount = 6;
    static constexpr int kFirstBattleGroup = 3;
    /// The kind filter that lets every kind through.
    static constexpr const char* kAllKinds = "all";

    /// Binds the model to a card and rebuilds it from that card's record.
    void Init(Card& card, CardVo& cardVo);
    CardTalentMgrVo& GetDataVo() const { return *talentMgrVo; }

    // Rolling. A roll is not in the bag until it is added.
    CardTalentVo RandomTalent() const;
    /// Any talent, for the flicker before a result. It has no effect on later rolls.
    static std::shared_ptr<CardTalentData> GetRandomCardTalentData();
    /// Pays for that many rolls; none when the coins do not cover them all.
    TalentList BuyRolls(int count) const;
    /// Pays for rolls until the target's kind and rarity come up (last) or the coins run out.
    TalentList RandomAssignTalent(const CardTalentData& targetData) const;
    /// The same, keeping the talent found and paying back all the others.
    TalentSearch Seek(const CardTalentData& targetData);
    /// Pays back the coins of rolls that are not kept. Answers the coins paid.
    static int GiveBack(const TalentList& rolls);
    /// Every kind that can be rolled, at each rarity.
    static TalentList GetAllTalentDatas();
    static bool IsDiscardId(const std::string& id);

    // The bag.
    /// Rolls one when none is given. The caller checks that there is room.
    void AddNewCardTalentData(std::optional<CardTalentVo> talentVo = std::nullopt);
    void RemoveCardTalentData(std::shared_ptr<CardTalentData> talentData);
    /// Throws away those of the talents that are in the bag and in no group, and pays their coins
    /// back. Answers the coins paid.
    int Discard(const TalentList& talents);
    int GetTalentCountById(const std::string& id) const;
    std::shared_ptr<CardTalentData> GetCardTalentDataByTagId(int tagId) const;
    TalentList GetCardTalentDatas(Quality quality = Quality::None, bool isSort = false) const;
    TalentsByKind GetCardTalentDatasBySameId(Quality quality, bool isBattleType,
                                             const std::string& filterId = kAllKinds) const;
    bool CheckCardTalentDataInUse(const CardTalentData& talentData) const;
    /// How many talents the bag holds.
    int GetBagCapacity() const { return static_cast<int>(cardTalentDatas.size()); }
    int GetMaxBagCapacity() const { return InitBagCapacity + talentMgrVo->buyBagCapacity; }
    bool IsFullBagCapacity() const { return GetBagCapacity() >= GetMaxBagCapacity(); }
    int GetCanBuyCapacityCount() const { return MaxBuyBagCapacity - talentMgrVo->buyBagCapacity; }
    int GetBuyCapacityCostDiamond(int buyCount) const;
    void BuyBagCapacity(int count);
    /// Whole blocks of places, up to what is still for sale, for diamonds counted at the moment of
    /// buying. False, and nothing changes hands, otherwise.
    bool BuyBagPlaces(int places);
    std::string GetCapacityDesc() const;

    // Groups. Both lookups answer null for a group that does not exist.
    CardTalentGroupData* GetCardTalentGroupData(int index);
    CardTalentGroupData* GetCardTalentGroupDataByIndex(int index);
    /// With `isChangeIndex` the change is announced, carrying `value`, and takes effect.
    void SetCardTalentGroupData(int groupIdex, int value, TalentList newDatas, bool isChangeIndex);
    /// Whether some group could take a better talent from the bag.
    bool IsCanShowRed() const;
    /// The slot row that the card's star has reached.
    const CardTalentSlotCfg& GetCardTalentSlotCfg() const;
    int GetTalentSlotUnlockedCount() const;
    static float GetSameTypeSlotMultipleValue(int index);
    static double GetSameTypeMultipleValue(const TalentList& datas, const std::string& id);

    // Income.
    const BuildingBooster& GetbuildingBooster() const { return buildingBooster; }
    /// Leaves the attribute on that group; the booster follows only for the income group in use.
    void UpdateBuildingBooster(int groupIndex);
    /// Moves on to the next income group that holds a talent.
    void ChangeIncomeCoinTalentGroup();

    // Battles.
    static std::string GetBattleSetupKey(BattleFunctionType funcType, bool attacker);
    int GetBattleSetupIndex(BattleFunctionType funcType, bool attacker) const;
    void ChangeBattleSetupIndex(int index, BattleFunctionType funcType, bool attacker);
    /// Call it before reading a card's battle values: the attribute is shared by all six groups.
    void ResetCardTalentAttribute(BattleFunctionType funcType, bool attacker);
    CardTalentGroupData* GetBattleTalentGroupData();
    const CardTalentAttribute& GetTalentAttribute() const { return cardTalentAttribute; }

private:
    int Star() const;
    void Aggregate(int groupIndex);

    Handle<Card> card;
    std::shared_ptr<CardTalentMgrVo> talentMgrVo = std::make_shared<CardTalentMgrVo>();
    TalentList cardTalentDatas;
    std::vector<CardTalentGroupData> cardTalentGroupDatas;
    BuildingBooster buildingBooster;
    CardTalentAttribute cardTalentAttribute;
    int curBattleGroupIndex = kFirstBattleGroup;
};
