/*
 * Checks the text made from a currency code and an amount, row by row from a table.
 */
#include <gtest/gtest.h>

#include "platform/store_price.h"

namespace {

TEST(StorePrice, ReadsAsAStorePrintsIt) {
    struct Case {
        const char* currency;
        double amount;
        const char* shown;
    };
    // Amounts round to the currency's smallest unit, so 9.999 becomes $10.00 while yen show no
    // decimals. Thousands are grouped, a currency without a symbol here (CHF) leads with its code,
    // and a negative amount reads as zero.
    const Case cases[] = {
        // Table prices are floats: 4.99f is 4.98999977 once widened, and must not lose a cent.
        {"USD", 4.99f, "$4.99"},
        {"USD", 0.99f, "$0.99"},
        {"USD", 19.99f, "$19.99"},
        {"USD", 5, "$5.00"},
        {"USD", 0.5, "$0.50"},
        {"USD", 0.05, "$0.05"},
        {"USD", 9.999, "$10.00"},
        {"USD", 1299.99, "$1,299.99"},
        {"USD", 1234567.5, "$1,234,567.50"},
        {"USD", 999, "$999.00"},
        {"EUR", 4.99, "€4.99"},
        {"GBP", 0.99, "£0.99"},
        {"HKD", 38, "HK$38.00"},
        {"JPY", 1200, "¥1,200"},
        {"JPY", 120.4, "¥120"},
        {"KRW", 5900, "₩5,900"},
        {"CHF", 4.5, "CHF 4.50"},
        {"USD", -1, "$0.00"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(StorePriceText(each.currency, each.amount), each.shown)
            << each.currency << " " << each.amount;
    }
}

}  // namespace
