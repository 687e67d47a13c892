/*
 * Joins a talent's saved values with the config row of its kind and derives quality, refund, value
 * range and texts from the two. The rarity index picks the entry in each per-rarity list, so the
 * constructor brings it into range first. Texts of base values pass through AsShown and then
 * NumberText, which turn them into what the player reads.
 */
#include "cards/talent/card_talent_data.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "cards/row_or_blank.h"
#include "cards/talent/card_talent_attribute.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "rewards/reward_data.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"

namespace {

// By rarity.
constexpr std::array RemoveTalentReturnCountDict{5, 10, 25};
constexpr std::array kQualityNames{"B", "A", "S"};

}  // namespace

CardTalentData::CardTalentData(CardTalentVo vo)
    : dataVo(std::move(vo)),
      dataCfg(
          RowOrBlank(CardTalentCfgMgr::Instance().GetDataByID(dataVo.id), "talent", dataVo.id)) {
    // The per-rarity arrays have three entries, so an index of 7 becomes 2 and one of -1 becomes
    // 0.
    dataVo.raityIndex = std::clamp(dataVo.raityIndex, 0, kRarityCount - 1);
}

Quality CardTalentData::GetQuality() const {
    return Quality(int(Quality::B) + dataVo.raityIndex);
}
int CardTalentData::GetSortValue() const {
    return dataCfg->index;
}
std::string CardTalentData::GetName() const {
    return Localization::Get(dataCfg->name);
}
bool CardTalentData::IsBattleType() const {
    // Everything but `valueAdd1` counts as battle, percent kinds too.
    return dataCfg->valueType != "valueAdd1";
}
bool CardTalentData::IsPercentType() const {
    return dataCfg->valueType == "percent";
}
int CardTalentData::GetReturnCount() const {
    return RemoveTalentReturnCountDict[dataVo.raityIndex];
}

RewardData CardTalentData::GetReturnReward() const {
    return RewardData(PropType::TalentCoin, GetReturnCount(), 0);
}

const Sprite* CardTalentData::GetIcon() const {
    return ResMgr::GetResCardTalentIcon(dataCfg->icon + "_" + kQualityNames[dataVo.raityIndex]);
}

std::pair<double, double> CardTalentData::GetValueRange() const {
    // A row without an entry for this rarity gives the range 0 to 0. Otherwise `10_20` gives 10
    // and 20, and a lone `10` serves as both ends.
    if (dataVo.raityIndex >= std::ssize(dataCfg->value)) return {};
    const auto ends = SplitViews(dataCfg->value[dataVo.raityIndex], '_');
    return {ParseDouble(ends.front()).value_or(0), ParseDouble(ends.back()).value_or(0)};
}

std::string CardTalentData::NumberText(double value) const {
    // A percent value of 0.25 reads as 25%.
    return IsPercentType() ? Tools::ToDisplayUnit(value * 100) + "%" : Tools::ToDisplayUnit(value);
}

double CardTalentData::AsShown(double baseValue) const {
    return IsBattleType() ? baseValue : baseValue + 1;  // An income talent reads as a factor.
}

std::string CardTalentData::GetBaseValueDesc() const {
    return dataCfg->prefix + NumberText(AsShown(dataVo.baseValue));
}

std::string CardTalentData::GetBaseValueDescByValue(double value, bool isShowRange) const {
    // Players read the time factor as a speed.
    if (dataVo.id == CardTalentAttribute::kTimeId && !isShowRange && value != 0) value = 1 / value;
    // `value` is a finished result, so AsShown is not applied to it.
    return dataCfg->prefix + NumberText(value);
}

std::string CardTalentData::GetValueRangeDesc() const {
    const auto [lowest, highest] = GetValueRange();
    return fmt::format("({}-{})", NumberText(AsShown(lowest)), NumberText(AsShown(highest)));
}

int ReturnCountOf(const TalentList& talents) {
    int coins = 0;
    for (const auto& talent : talents) coins += talent->GetReturnCount();
    return coins;
}
