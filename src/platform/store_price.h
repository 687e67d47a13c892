#pragma once

#include <string>
#include <string_view>

/// A price as a store prints it for its players: the currency's sign against the amount, its
/// cents, and thousands grouped ("$4.99", "$1,299.99", "¥1,200"). A currency without a sign of
/// its own keeps its code ("CHF 4.99"), so that a price never reads as dollars when it is not.
std::string StorePriceText(std::string_view isoCurrencyCode, double amount);
