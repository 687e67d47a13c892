/*
 * Builds one flat list of sellable products by walking the pack, event and activity tables in a
 * fixed order and copying product id, name key and price from their rows. Nothing is merged or
 * sorted: the order follows the tables, and an id found in two rows appears twice.
 */
#include "shop/packs/pack_products.h"

#include "config/activity_tables.h"
#include "config/event_tables.h"
#include "config/shop_tables.h"

std::vector<PackProduct> AllPackProducts() {
    std::vector<PackProduct> products;
    for (const PackNewPlayerCfg& row : PackNewPlayerCfgMgr::Instance().Dict()) {
        products.push_back({row.productId, row.name, row.price});
    }
    for (const PackPeriodCfg& row : PackPeriodCfgMgr::Instance().Dict()) {
        // The name is a localization key, not display text; PackPeriod::GetName looks the same
        // field up.
        products.push_back({row.productId, row.name, row.price});
    }
    for (const PackLimitTimeCfg& row : PackLimitTimeCfgMgr::Instance().Dict()) {
        products.push_back({row.productId, row.name, row.price});
    }
    for (const PackLoginCfg& row : PackLoginCfgMgr::Instance().Dict()) {
        // The login rows share one fixed title key, so these products differ by id and price
        // alone.
        products.push_back({row.productId, "PackLoginPage_title", row.price});
    }
    // Free packs are claimed, not sold.
    for (const PackGrowUpPackCfg& row : PackGrowUpPackCfgMgr::Instance().Dict()) {
        if (row.price > 0) products.push_back({row.productID, "PackGrowUpPage_title", row.price});
    }
    for (const PackDiyCfg& row : PackDiyCfgMgr::Instance().Dict()) {
        if (row.price > 0) products.push_back({row.productID, "PackDiyPage_title", row.price});
    }
    for (const EventPackageCfg& row : EventPackageCfgMgr::Instance().Dict()) {
        products.push_back({row.productId, row.name, row.price});
    }
    // An event's advanced milestone track is bought as a pack of its own.
    for (const EventTypesCfg& row : EventTypesCfgMgr::Instance().Dict()) {
        // An empty product id means that the event type has no track to sell, so it adds no entry.
        if (!row.productId.empty()) products.push_back({row.productId, row.name, row.price});
    }
    for (const ActivityTreasureCfg& row : ActivityTreasureCfgMgr::Instance().Dict()) {
        products.push_back({row.productId, "ActivityTreasureBuyDialog_title", row.price});
    }
    for (const auto& box : ActivityEndlessTreasureRewardCfgMgr::Instance().Dict()) {
        // The collect type decides here, not the price: boxes collected in another way are left
        // out.
        if (box.collectType == "buy")
            products.push_back({box.storeId, "activity_endless_name", box.price});
    }
    return products;
}
