#pragma once

/// The tabs of the pack shop.
enum class PackFuncType {
    None,
    Vip,
    PackNewPlayer,
    FirstPurchase,
    PackDiy,
    CardGrowUp,
    PackLogin,
    PackPeriod,
    PackDiamond,
    EndlessTreasure,
    PackLimitTime,
};
