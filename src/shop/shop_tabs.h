#pragma once

/// What the shop offers, grouped as its tabs show it.
enum class ShopItemGroup {
    Recruit1,
    Recruit2,
    DailyShop,
    ExchangeCoin,
    BuyDiamond,
    ShopVip,
    ShopSVip,
    None,
};

/// Which of the shop's tabs the player may open. Each opens with the player's stage.
namespace ShopTabs {

int StageThatOpens(ShopItemGroup tab);
bool IsOpen(ShopItemGroup tab);
/// The tab that shows a group: the diamonds are sold beside the daily shop, and the super-VIP
/// card beside the VIP card.
ShopItemGroup TabOf(ShopItemGroup group);

}  // namespace ShopTabs
