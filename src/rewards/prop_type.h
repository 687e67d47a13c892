#pragma once

/// Every kind of thing that a reward can give or the bag can hold. Tables and saves use the
/// numbers.
enum class PropType {
    None = 0,

    Coin = 1001,
    Diamond,
    Rum,
    EquipExp,
    TalentPoint,
    TalentCoin,
    IsLandCoin,
    PrizeWheelsTicket,

    // Worth that many hours of production, reckoned when they are used.
    Coin1Hour = 1101,
    Coin2Hour,
    Coin4Hour,
    Coin6Hour,
    Coin12Hour,
    Coin24Hour,
    Rum1Hour = 1201,
    Rum2Hour,
    Rum4Hour,
    Rum6Hour,
    Rum8Hour,
    Rum10Hour,
    Rum12Hour,
    Rum16Hour,
    Rum24Hour,

    NormalRecruitTicket = 1301,
    PremiumRecruitTicket,
    SelectRecruitTicket,
    StipulateRecruitTicket,
    EventPeachCityRecruitTicket = 1310,

    // Seconds of production in a table; plain coins and rum once parsed.
    PerSecondCoins = 1401,
    PerMinuteRum,

    EventCasinoLuckyStar = 4001,
    EventCasinoRandomTrick,
    EventCasinoTrick,
    EventBoost2x3Day = 5001,
    EventBoost10x1Hour,
    EventBoost20x10Min,
    EventBoost20x1Hour,
    EventBoost50x5Min,
    EventBoost50x1Hour,
    EventBoost100x5Min,

    // Shards that make up a random card of some kind.
    SCardShard = 100001,
    UniversalCardShard,
    UKCardShard,
    SpainCardShard,
    NetherlandsCardShard,
    EconomyCardShard,
    MilitaryCardShard,
    FunctionCardShard,
    ACardShard,
    SpainCardShardA,
    UKCardShardA,
    NetherlandsCardShardA,
    SCardShardOwned,

    // Shards of the one card that the parameter names.
    CardShard = 110001,
    SSCardShard,

    Card = 120001,
    CardSkin,
    FakeId,
    Equip = 130001,
    BoxRandomProp = 140001,
    BoxRandomEventCardProp,
    CardShardSelectBox = 200001,
    SSCardShardSelectBox,
    CollectProp = 300001,
    Vip = 400001,
    SVip,
    Treasure = 999999,
    /// The exchange's tickets, as its tasks pay them; they never go through the reward service.
    ExchangeActivityCoin = 1000000,

    Avatar = 1000001,
    AvatarFrame,
    DieEffect,
    BattleScreen,
};

/// The tabs of the bag.
enum class PropGroupType { All, Resource, Card, Equip, Buff };

constexpr bool IsBetween(PropType type, PropType first, PropType last) {
    return type >= first && type <= last;
}

constexpr bool IsShardOfOneCard(PropType type) {
    return type == PropType::CardShard || type == PropType::SSCardShard;
}

constexpr bool IsEventBoost(PropType type) {
    return IsBetween(type, PropType::EventBoost2x3Day, PropType::EventBoost100x5Min);
}

/// Props that only an event has a use for; they go to the event, never to the player's bag.
constexpr bool IsEventProp(PropType type) {
    return type == PropType::EventPeachCityRecruitTicket || IsEventBoost(type) ||
           IsBetween(type, PropType::EventCasinoLuckyStar, PropType::EventCasinoTrick);
}

constexpr bool IsProfileArt(PropType type) {
    return IsBetween(type, PropType::Avatar, PropType::BattleScreen);
}
