#include "modes/island_battle/island_shop.h"

#include "cards/cards_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

// The captains on sale, by month of the rotation.
constexpr int kCardIds[IslandShop::Months][IslandShop::CardSlots] = {
    {11, 20, 31, 37, 38, 39}, {7, 8, 9, 10, 42, 12},    {19, 41, 21, 22, 23, 24},
    {43, 32, 33, 34, 35, 36}, {40, 44, 45, 11, 20, 31}, {37, 38, 39, 7, 8, 9},
    {10, 42, 12, 19, 41, 21}, {22, 23, 24, 43, 32, 33},
};

struct PropSlot {
    int price;
    PropType type;
    double amount;
};

constexpr PropSlot kProps[] = {
    {750, PropType::CardShardSelectBox, 3},
    {500, PropType::PremiumRecruitTicket, 1},
    {600, PropType::NormalRecruitTicket, 10},
    {1000, PropType::SelectRecruitTicket, 1},
    {100, PropType::Coin4Hour, 1},
    {1250, PropType::EquipExp, 500},
    {1250, PropType::TalentCoin, 500},
};

}  // namespace

bool IslandShopData::IsBought() const {
    return Game::battleIsland->IsShopItemBuyed(shopIndex);
}

IslandShopData::Result IslandShopData::Buy() const {
    if (IsBought()) return Result::AlreadyBought;
    const Result result = IslandShop::Pay(costCoin, rewardData);
    if (result == Result::TooFewCoins) return result;
    Game::battleIsland->MarkShopItemBuyed(shopIndex);
    // Marked once the slot is sold as well: the goods' own mark may have saved at once, a minute
    // after the last save, and a kill would then sell the slot again.
    Game::user->MarkDataDirty();
    return result;
}

IslandShopData::Result IslandShop::Pay(int cost, const RewardData& goods) {
    using Result = IslandShopData::Result;
    const auto coins = Game::bagMgr->GetSinglePropByType(PropType::IsLandCoin);
    if (coins->Count() < cost) return Result::TooFewCoins;
    coins->SetCount(coins->Count() - cost);
    if (goods.propType != PropType::Card) {
        Game::bagMgr->AddBagProp(goods.propType, goods.propNum, goods.param);
        return Result::Bought;
    }
    Game::cardsMgr()->AddCard(goods.param, static_cast<int>(goods.propNum));
    return Game::cardsMgr()->IsNewCard(goods.param) ? Result::NewCard : Result::Bought;
}

int IslandShop::CurrentMonth() {
    const int month = Game::battleIsland->MouthIndex();
    if (month >= Months) {
        // As it always was: past the last month the rotation starts again, not counts on.
        Game::battleIsland->SetMouthIndex(0);
        return 0;
    }
    return std::max(month, 0);
}

std::vector<IslandShopData> IslandShop::Slots() {
    const int month = CurrentMonth();
    std::vector<IslandShopData> slots;
    for (int i = 0; i < CardSlots; ++i) {
        slots.emplace_back(cardCost, PropType::Card, 1, kCardIds[month][i], i);
    }
    int index = CardSlots;
    for (const PropSlot& prop : kProps)
        slots.emplace_back(prop.price, prop.type, prop.amount, 0, index++);
    return slots;
}

double IslandShop::Coins() {
    return Game::bagMgr->GetSinglePropByType(PropType::IsLandCoin)->Count();
}
