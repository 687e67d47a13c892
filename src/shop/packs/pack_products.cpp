#include "shop/packs/pack_products.h"

#include "config/shop_tables.h"

std::vector<PackProduct> AllPackProducts() {
    std::vector<PackProduct> products;
    for (const PackNewPlayerCfg& row : PackNewPlayerCfgMgr::Instance().Dict()) {
        products.push_back({row.productId, row.name, row.price});
    }
    for (const PackPeriodCfg& row : PackPeriodCfgMgr::Instance().Dict()) {
        products.push_back({row.productId, row.name, row.price});
    }
    return products;
}
