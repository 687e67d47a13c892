#pragma once

#include <string>
#include <vector>

/// One pack that the store sells, as its table row prices it.
struct PackProduct {
    std::string productId;
    std::string nameKey;
    float price = 0;
};

/// Every pack of every offer, for the store's catalogue.
std::vector<PackProduct> AllPackProducts();
