#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/card_types.h"
#include "cards/talent/card_talent_vo.h"

struct Sprite;
struct CardTalentCfg;
struct RewardData;

/// One talent with its kind's row: what it is worth and how it reads.
/// The bag, the groups and the screens share these objects.
class CardTalentData {
public:
    static constexpr int kRarityCount = 3;

    explicit CardTalentData(CardTalentVo vo);

    const CardTalentVo& GetDataVo() const { return dataVo; }
    const CardTalentCfg& GetDataCfg() const { return *dataCfg; }
    const std::string& GetId() const { return dataVo.id; }
    int GetTagId() const { return dataVo.tagId; }
    double GetBaseValue() const { return dataVo.baseValue; }
    Quality GetQuality() const;
    /// Of the same kind and quality, whatever the value.
    bool IsLike(const CardTalentData& other) const {
        return GetId() == other.GetId() && GetQuality() == other.GetQuality();
    }
    int GetSortValue() const;
    std::string GetName() const;
    const Sprite* GetIcon() const;

    /// Battle talents go into battle groups, the others into income groups.
    bool IsBattleType() const;
    bool IsPercentType() const;
    bool IsCanSameTypeMultiple() const { return !IsPercentType(); }
    bool IsCanAwakeSlotMultiple() const { return IsBattleType() && !IsPercentType(); }
    /// The talent coins paid for throwing it away.
    int GetReturnCount() const;
    RewardData GetReturnReward() const;

    /// The lowest and highest base value of its kind and rarity.
    std::pair<double, double> GetValueRange() const;
    std::string GetBaseValueDesc() const;
    std::string GetBaseValueDescByValue(double value, bool isShowRange) const;
    std::string GetValueRangeDesc() const;
    std::string GetResutlDesc() const { return GetBaseValueDesc() + GetValueRangeDesc(); }

    /// A base value as the player reads it, and that number without the kind's prefix.
    double AsShown(double baseValue) const;
    std::string NumberText(double value) const;

private:
    CardTalentVo dataVo;
    const CardTalentCfg* dataCfg;
};

using TalentList = std::vector<std::shared_ptr<CardTalentData>>;

/// The talent coins paid for throwing them all away.
int ReturnCountOf(const TalentList& talents);
