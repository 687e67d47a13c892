/*
 * Keeps one card's talents, its talent groups and what the group in use adds up to. Rolls are paid
 * in coins and give loose talents, which enter the bag through AddNewCardTalentData or are paid
 * back. The bag and the groups exist both as live objects and in the card's record, and a change
 * must reach both. cardTalentAttribute is a single cache that income and battle code both fill
 * through Aggregate, so it holds the group aggregated last. Init must come first, as it sets the
 * record.
 */
#include "cards/talent/card_talent_mgr.h"

#include "base/random.h"
#include "cards/card.h"
#include "cards/row_or_blank.h"
#include "cards/talent/talent_coins.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

namespace {

constexpr int kFirstBlockPrice = 40;
constexpr int kBlockPriceStep = 5;

const std::deque<CardTalentSlotCfg>& SlotRows() {
    return CardTalentSlotCfgMgr::Instance().Dict();
}

std::vector<const CardTalentCfg*> RollableKinds() {
    std::vector<const CardTalentCfg*> kinds;
    for (const CardTalentCfg& row : CardTalentCfgMgr::Instance().Dict()) {
        if (!CardTalentMgr::IsDiscardId(row.ID)) kinds.push_back(&row);
    }
    return kinds;
}

/// The last entry also serves for every index beyond it.
int EntryOrLast(const std::vector<int>& list, size_t index) {
    return list.empty() ? 0 : list[std::min(index, list.size() - 1)];
}

int RollRarity(const CardTalentCfg& kind) {
    std::vector<int> weights;
    for (size_t rarity = 0; rarity < kind.weightRaity.size(); ++rarity) {
        // The bonus counts up to a cap: a weight of 10 with 5 added and a cap of 12 weighs 12.
        weights.push_back(
            std::min(kind.weightRaity[rarity] + EntryOrLast(kind.weightRaityAdd, rarity),
                     EntryOrLast(kind.weightRaityMax, rarity)));
    }
    return Tools::GetRandomIndex(weights);
}

}  // namespace

// Groups find their talents in the bag by tag, so the bag is filled before them. Both lists are
// cleared, so a second call starts over, and pointers to groups handed out earlier no longer hold.
void CardTalentMgr::Init(Card& owner, CardVo& cardVo) {
    card = &owner;
    talentMgrVo = cardVo.talentMgrVo;

    cardTalentDatas.clear();
    for (const CardTalentVo& vo : talentMgrVo->talentVos) {
        // A kind that has left the tables stays in the record, in case it comes back.
        if (!CardTalentCfgMgr::Instance().GetDataByID(vo.id)) continue;
        cardTalentDatas.push_back(std::make_shared<CardTalentData>(vo));
    }

    // A new record has no groups, and an old one only four.
    auto& groupVos = talentMgrVo->talentGroupVos;
    for (int index = std::ssize(groupVos); index < kGroupCount; ++index) {
        groupVos.emplace_back().index = index;
    }
    cardTalentGroupDatas.clear();
    for (int position = 0; position < std::ssize(groupVos); ++position) {
        // Each group keeps the address of this manager and its own position, so the manager must
        // not move and the record's groups must keep their order.
        cardTalentGroupDatas.emplace_back(*this, position);
    }

    // The income pass sets the building booster, and the battle pass then overwrites the cached
    // attribute with the stage battle group. In reverse order the income group would remain in the
    // cache.
    UpdateBuildingBooster(talentMgrVo->incomeGroupIndex);
    ResetCardTalentAttribute(BattleFunctionType::StageBattle, true);
}

CardTalentVo CardTalentMgr::RandomTalent() const {
    const auto kinds = RollableKinds();
    if (kinds.empty()) return {};
    std::vector<int> weights;
    for (const CardTalentCfg* kind : kinds) {
        // The number already in the bag picks the weight: with weights 100, 50 and 10, a kind held
        // once weighs 50 and one held five times weighs 10. Rolls not yet added to the bag do not
        // count.
        weights.push_back(EntryOrLast(kind->weight, GetTalentCountById(kind->ID)));
    }
    const CardTalentCfg& kind = *kinds[Tools::GetRandomIndex(weights)];

    CardTalentVo talent;
    talent.id = kind.ID;
    talent.raityIndex = RollRarity(kind);
    // The range depends on kind and rarity, so both are set first. In a range of 10 to 20 a random
    // value of 0.25 gives 12.5.
    const auto [lowest, highest] = CardTalentData(talent).GetValueRange();
    talent.baseValue = lowest + (highest - lowest) * Random::Value();
    return talent;
}

std::shared_ptr<CardTalentData> CardTalentMgr::GetRandomCardTalentData() {
    const TalentList catalogue = GetAllTalentDatas();
    if (catalogue.empty()) return nullptr;
    return catalogue[Random::Cosmetic().Range(0, static_cast<int>(catalogue.size()))];
}

TalentList CardTalentMgr::BuyRolls(int count) const {
    // When the whole count cannot be paid, the list stays empty.
    TalentList rolls(TalentCoins::PayForRolls(count) ? count : 0);
    for (auto& roll : rolls) roll = std::make_shared<CardTalentData>(RandomTalent());
    return rolls;
}

TalentList CardTalentMgr::RandomAssignTalent(const CardTalentData& targetData) const {
    TalentList rolls;
    // Pays for one roll at a time and ends at the first match or when the payment fails, so a
    // match can only be the last entry.
    while (TalentCoins::PayForRolls(1)) {
        rolls.push_back(std::make_shared<CardTalentData>(RandomTalent()));
        if (rolls.back()->IsLike(targetData)) break;
    }
    return rolls;
}

TalentSearch CardTalentMgr::Seek(const CardTalentData& targetData) {
    TalentList rolls = RandomAssignTalent(targetData);
    if (rolls.empty()) return {};
    // The count is taken before the match leaves the list. Eight rolls with a match at the end
    // report 8, put one talent in the bag and pay back seven; without a match all eight are paid
    // back.
    TalentSearch search{rolls.back(), rolls.back()->IsLike(targetData), int(rolls.size())};
    if (search.isFound) {
        AddNewCardTalentData(search.last->GetDataVo());
        rolls.pop_back();
    }
    // Refunds wait until the search is over, so they cannot pay for more of it.
    search.coinsReturned = GiveBack(rolls);
    return search;
}

// Pays coins but removes nothing, so talents from the bag must be taken out by the caller. One B
// and one S talent give 5 + 25 = 30.
int CardTalentMgr::GiveBack(const TalentList& rolls) {
    const int coins = ReturnCountOf(rolls);
    if (coins > 0) TalentCoins::Add(coins);
    return coins;
}

TalentList CardTalentMgr::GetAllTalentDatas() {
    TalentList catalogue;
    for (const CardTalentCfg* kind : RollableKinds()) {
        CardTalentVo talent;
        talent.id = kind->ID;
        for (; talent.raityIndex < CardTalentData::kRarityCount; ++talent.raityIndex) {
            catalogue.push_back(std::make_shared<CardTalentData>(talent));
        }
    }
    return catalogue;
}

bool CardTalentMgr::IsDiscardId(const std::string& id) {
    return id == "bossUp" || id == "bossDown";
}

void CardTalentMgr::AddNewCardTalentData(std::optional<CardTalentVo> talentVo) {
    CardTalentVo talent = talentVo ? *talentVo : RandomTalent();
    // Replaces whatever tag the given talent had. The counter lives in the record and goes up with
    // each talent added, so groups can tell equal talents apart by tag.
    talent.tagId = talentMgrVo->tagId++;
    talentMgrVo->talentVos.push_back(talent);
    cardTalentDatas.push_back(std::make_shared<CardTalentData>(talent));
    Emit(Event::OwnCountChange);
}

// The parameter is a copy, so the talent outlives its removal from the list and its tag can still
// be read for the record. Groups are not touched; Discard checks for use beforehand.
void CardTalentMgr::RemoveCardTalentData(std::shared_ptr<CardTalentData> talentData) {
    if (std::erase(cardTalentDatas, talentData) == 0) return;
    std::erase_if(talentMgrVo->talentVos,
                  [&](const CardTalentVo& vo) { return vo.tagId == talentData->GetTagId(); });
    Emit(Event::OwnCountChange);
}

int CardTalentMgr::Discard(const TalentList& talents) {
    TalentList discarded;
    for (const auto& talent : talents) {
        // Talents that are not in the bag, or that a group holds, stay as they are and pay
        // nothing.
        const bool isHeld = std::ranges::count(cardTalentDatas, talent) > 0;
        if (isHeld && !CheckCardTalentDataInUse(*talent)) discarded.push_back(talent);
    }
    for (const auto& talent : discarded) RemoveCardTalentData(talent);
    return GiveBack(discarded);
}

int CardTalentMgr::GetTalentCountById(const std::string& id) const {
    return std::ranges::count(cardTalentDatas, id, &CardTalentData::GetId);
}

std::shared_ptr<CardTalentData> CardTalentMgr::GetCardTalentDataByTagId(int tagId) const {
    const auto found = std::ranges::find(cardTalentDatas, tagId, &CardTalentData::GetTagId);
    return found == cardTalentDatas.end() ? nullptr : *found;
}

TalentList CardTalentMgr::GetCardTalentDatas(Quality quality, bool isSort) const {
    // Filters and sorts a copy, so the bag keeps its own order.
    TalentList talents = cardTalentDatas;
    if (quality != Quality::None) {
        std::erase_if(talents, [&](const auto& talent) { return talent->GetQuality() != quality; });
    }
    if (isSort) std::ranges::stable_sort(talents, {}, &CardTalentData::GetSortValue);
    return talents;
}

TalentsByKind CardTalentMgr::GetCardTalentDatasBySameId(Quality quality, bool isBattleType,
                                                        const std::string& filterId) const {
    TalentList talents = GetCardTalentDatas(quality);
    std::erase_if(talents, [&](const auto& talent) {
        return talent->IsBattleType() != isBattleType ||
               (filterId != kAllKinds && talent->GetId() != filterId);
    });
    return GroupTalentsByKind(talents);
}

bool CardTalentMgr::CheckCardTalentDataInUse(const CardTalentData& talentData) const {
    // Groups answer from their current contents, so a talent in an unsaved draft counts as used.
    return std::ranges::any_of(cardTalentGroupDatas,
                               [&](const auto& group) { return group.Holds(talentData); });
}

int CardTalentMgr::GetBuyCapacityCostDiamond(int buyCount) const {
    const int bought = talentMgrVo->buyBagCapacity;
    int price = 0;
    // Goes over the blocks that this purchase completes. With two blocks bought, two more cost 50
    // + 55 = 105.
    for (int block = bought / kCapacityBlock; block < (bought + buyCount) / kCapacityBlock;
         ++block) {
        price += kFirstBlockPrice + kBlockPriceStep * block;
    }
    return price;
}

// Neither charges nor checks a limit; BuyBagPlaces does both before it calls this.
void CardTalentMgr::BuyBagCapacity(int count) {
    talentMgrVo->buyBagCapacity += count;
    Emit(Event::BagCapacityChange);
}

bool CardTalentMgr::BuyBagPlaces(int places) {
    const bool isForSale =
        places > 0 && places % kCapacityBlock == 0 && places <= GetCanBuyCapacityCount();
    const int price = GetBuyCapacityCostDiamond(places);
    if (!isForSale || !Game::user->IsDiamondEnough(price)) return false;
    Game::user->AddDiamond(-price, "talentBuyBagCapacity");
    BuyBagCapacity(places);
    return true;
}

std::string CardTalentMgr::GetCapacityDesc() const {
    return fmt::format("{}/{}", Tools::SetColor(std::to_string(GetBagCapacity()), "31F10A"),
                       GetMaxBagCapacity());
}

// Takes a position in the list, while GetCardTalentGroupDataByIndex searches for the index saved
// in the group.
CardTalentGroupData* CardTalentMgr::GetCardTalentGroupData(int index) {
    const bool exists = index >= 0 && index < std::ssize(cardTalentGroupDatas);
    return exists ? &cardTalentGroupDatas[index] : nullptr;
}

CardTalentGroupData* CardTalentMgr::GetCardTalentGroupDataByIndex(int index) {
    const auto found =
        std::ranges::find(cardTalentGroupDatas, index, &CardTalentGroupData::GetGroupIndex);
    return found == cardTalentGroupDatas.end() ? nullptr : &*found;
}

void CardTalentMgr::SetCardTalentGroupData(int groupIdex, int value, TalentList newDatas,
                                           bool isChangeIndex) {
    CardTalentGroupData* group = GetCardTalentGroupData(groupIdex);
    if (!group) return;
    group->DatasChange(std::move(newDatas));
    // `value` is just passed on with the event. Without `isChangeIndex` the record changes, but
    // the cached attribute and the booster stay as they were.
    if (isChangeIndex) {
        Emit(Event::GroupDataChange, value);
        UpdateBuildingBooster(groupIdex);
    }
    if (card) card->CheckAndSendToServer();
}

bool CardTalentMgr::IsCanShowRed() const {
    return std::ranges::any_of(cardTalentGroupDatas, &CardTalentGroupData::IsCanShowRed);
}

int CardTalentMgr::Star() const {
    return card ? card->GetStar() : 0;
}

const CardTalentSlotCfg& CardTalentMgr::GetCardTalentSlotCfg() const {
    // Row 1 is the floor. The last row whose star is reached wins, so the rows must be in rising
    // order: with rows for stars 0, 3 and 5, star 4 takes the second.
    const CardTalentSlotCfg* reached = CardTalentSlotCfgMgr::Instance().GetDataByID("1");
    for (const CardTalentSlotCfg& row : SlotRows()) {
        if (row.starLevel <= Star()) reached = &row;
    }
    return reached ? *reached : *BlankRow<CardTalentSlotCfg>();
}

int CardTalentMgr::GetTalentSlotUnlockedCount() const {
    return std::ranges::count_if(SlotRows(), [this](auto& row) { return row.starLevel <= Star(); });
}

float CardTalentMgr::GetSameTypeSlotMultipleValue(int index) {
    if (SlotRows().empty()) return 1;
    // An index beyond the table uses its last row, and -1, for no talent at all, uses the first.
    return SlotRows()[std::clamp<int>(index, 0, SlotRows().size() - 1)].slotMultiple;
}

double CardTalentMgr::GetSameTypeMultipleValue(const TalentList& datas, const std::string& id) {
    // The first row stands for one talent, hence the minus 1: three of a kind read index 2.
    return GetSameTypeSlotMultipleValue(std::ranges::count(datas, id, &CardTalentData::GetId) - 1);
}

void CardTalentMgr::Aggregate(int groupIndex) {
    const CardTalentGroupData* group = GetCardTalentGroupData(groupIndex);
    // A position without a group leaves neutral values, not those of the group before.
    cardTalentAttribute = group ? group->GetAttribute() : CardTalentAttribute();
}

void CardTalentMgr::UpdateBuildingBooster(int groupIndex) {
    Aggregate(groupIndex);
    // The cache was replaced whatever the group, but buildings follow the income group in use, so
    // editing another group leaves the booster alone.
    if (groupIndex == talentMgrVo->incomeGroupIndex) {
        buildingBooster.ResetProperty(cardTalentAttribute.GetProfit(),
                                      cardTalentAttribute.GetCost(), cardTalentAttribute.GetTime());
    }
    Emit(Event::CardTalentChange);
}

void CardTalentMgr::ChangeIncomeCoinTalentGroup() {
    constexpr int kIncomeGroups = kFirstBattleGroup;
    int& current = talentMgrVo->incomeGroupIndex;
    // Tries the other income groups in turn, wrapping from the last to 0, and takes the first that
    // is not empty. A current index outside the income groups goes straight to the tip.
    for (int step = 1; step < kIncomeGroups && current >= 0 && current < kIncomeGroups; ++step) {
        const int next = (current + step) % kIncomeGroups;
        const CardTalentGroupData* group = GetCardTalentGroupData(next);
        if (group && !group->CardTalentDatas().empty()) {
            // Set before the update, which compares against it and would otherwise skip the
            // booster.
            current = next;
            UpdateBuildingBooster(next);
            return;
        }
    }
    TipMgr::Show(Localization::Get("ChangeIncomeTalentGroupTips"));
}

std::string CardTalentMgr::GetBattleSetupKey(BattleFunctionType funcType, bool attacker) {
    switch (funcType) {
        case BattleFunctionType::StageBattle:
        // These two battles share one choice, while PvP has one for each side. The keys are stored
        // in the record, so a renamed key would lose the player's choice.
        case BattleFunctionType::BuildingBattle: return "StageBattle_BuildingBattle";
        case BattleFunctionType::IslandBattle: return "IslandBattle";
        case BattleFunctionType::PvpBattle: return attacker ? "PvpBattle_1" : "PvpBattle_0";
        case BattleFunctionType::Replay: return "Replay";
        case BattleFunctionType::FriendPk: return "FriendPk";
        default: return "None";
    }
}

int CardTalentMgr::GetBattleSetupIndex(BattleFunctionType funcType, bool attacker) const {
    const auto& setups = talentMgrVo->battleSetup;
    const auto found =
        std::ranges::find(setups, GetBattleSetupKey(funcType, attacker), &TalentSetup::key);
    return found == setups.end() ? kFirstBattleGroup : found->value;
}

void CardTalentMgr::ChangeBattleSetupIndex(int index, BattleFunctionType funcType, bool attacker) {
    const std::string key = GetBattleSetupKey(funcType, attacker);
    auto& setups = talentMgrVo->battleSetup;
    if (std::ranges::count(setups, key, &TalentSetup::key) == 0) setups.emplace_back().key = key;
    // Changes the saved choice alone; the cached attribute follows at the next
    // ResetCardTalentAttribute.
    for (TalentSetup& setup : setups) {
        if (setup.key == key) setup.value = index;
    }
    Emit(Event::CardTalentChange);
}

void CardTalentMgr::ResetCardTalentAttribute(BattleFunctionType funcType, bool attacker) {
    // Kept so that GetBattleTalentGroupData returns the group that was aggregated for the battle.
    curBattleGroupIndex = GetBattleSetupIndex(funcType, attacker);
    Aggregate(curBattleGroupIndex);
}

CardTalentGroupData* CardTalentMgr::GetBattleTalentGroupData() {
    return GetCardTalentGroupData(curBattleGroupIndex);
}
