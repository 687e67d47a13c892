#pragma once

#include <array>

#include "engine/math/color.h"

struct RewardData;

/// The fixed numbers of the game's rules. A stage is the number of the player's island.
struct ConstDefine {
    // Versions and identity.
    static constexpr int CodeVersion = 3;
    static constexpr int CfgVersion = 1;           ///< Of the configuration file in the package.
    static constexpr int BattleSystemVersion = 5;  ///< A fight of another version cannot replay.
    static constexpr int GameId = 10;
    static constexpr const char* shareUrl = "https://saltwind.example/invite/{0}";

    // Switches, set once at launch.
    static inline bool IsDebug = false;
    static inline bool IsNetOpen = true;  ///< False keeps the whole run offline.

    // The screen.
    static constexpr Vec2 DesignResolution{1920, 1080};
    static constexpr float defaultCameraSize = 12;

    // Islands.
    static constexpr int MaxStage = 80;
    static constexpr float InitCoin = 100;
    static constexpr float ValueMul = 1.2f;
    static constexpr int ValueMulStartStage = 4;

    // The home bar: each function opens on its stage once that many of its tasks are done.
    static constexpr int UnLockShop = 2;
    static constexpr int UnLockShopTaskLimit = 5;
    static constexpr int UnLockGift = 2;
    static constexpr int UnLockGiftTaskLimit = 5;
    static constexpr int UnLockCard = 2;
    static constexpr int UnLockCardTaskLimit = 3;
    static constexpr int UnLockGame = 1;
    static constexpr int UnLockGameTaskLimit = 0;
    static constexpr int UnLockCaptainRoom = 4;
    static constexpr int UnLockCaptainRoomTaskLimit = 0;
    static constexpr int UnLockBattle = 3;
    static constexpr int UnLockBattleTaskLimit = 5;

    // Cards.
    static constexpr int MaxCardId = 55;
    static constexpr int CardMaxStar = 29;
    static constexpr int CardMaxLevel = 1060;
    static constexpr int CardRandomRuleId = 1000000000;  ///< In a reward: "some random card".
    static constexpr int UnlockCardStage = 2;
    static constexpr int UnlockResetCardLevel = 8;
    static constexpr int UnlockCardLevelReset = 8;
    static constexpr std::array ResetCardCost{10, 15, 20, 25, 30, 35};  ///< By resets made today.
    static constexpr int UnlockExchangeStage = 9;
    static constexpr int UnlockExchangeStarStage = 1000;                   ///< Out of reach.
    static constexpr std::array ExchangeCardScores{0, 1, 1, 10, 25, 500};  ///< By quality.
    static constexpr std::array ExchangeStarScores{0, 1, 1, 10, 35, 500};  ///< By quality.
    static constexpr float ExchangeSameRatio = 1.5f;
    static constexpr int UnlockCardSwapStage = 40;
    static constexpr int CardSwapCost = 2000;
    static constexpr int CardSwapCD = 14 * 86400;
    static constexpr int UnlockSkinStage = 11;
    static constexpr int UnlockEquipStage = 15;
    static constexpr int UnlockTalentStage = 20;
    static constexpr int UnLinkCost = 500;

    // Shard boxes: {shard count, prop type} and {shard count, prop type, card id}.
    static constexpr std::array<std::array<int, 2>, 8> CardShardSelectBoxDetail{{{1, 100002},
                                                                                 {5, 100001},
                                                                                 {3, 100003},
                                                                                 {3, 100004},
                                                                                 {3, 100005},
                                                                                 {3, 100006},
                                                                                 {3, 100007},
                                                                                 {3, 100008}}};
    static constexpr std::array<std::array<int, 3>, 3> SSCardShardSelectBoxDetail{
        {{1, 110002, 101}, {1, 110002, 102}, {1, 110002, 103}}};

    // Instant battles.
    static constexpr int UnlockInstantBattle = 7;
    static constexpr std::array InstantBattleCost{0,  20, 20, 40,  40,  40,  60,
                                                  60, 80, 80, 100, 100, 200, 200};
    static constexpr double InstantBattleTime = 7200;  ///< Seconds of rum that one yields.
    static constexpr int InstantBattleLevels = 10;

    // Island battles.
    static constexpr int UnlockEscapeIland1 = 8;
    static constexpr int UnlockEscapeIland1_2 = 12;
    static constexpr int UnlockEscapeIland2 = 22;
    static constexpr int UnlockEscapeIland3 = 35;
    static constexpr int UnlockEscapeIland4 = 50;
    static constexpr int UnlockEscapeIlandTeam = 20;
    static constexpr int UnlockEscapeSkipStage = 10;
    static constexpr int EscapeIlandMinStage = 5;
    static constexpr int EscapeIlandMaxStage = 15;
    static constexpr int EscapeIlandSubStage = 5;

    // The arena.
    static constexpr int UnlockPvP = 11;
    static constexpr std::array PvpDetermineRobotArr{0.55f, 0.75f, 0.95f};
    static constexpr std::array PvpBuyCountCost{100, 150, 200};
    static constexpr int PvpCurrentCoinRewardTime = 400;
    /// The opponents of one list, which the game tops up with robots.
    static constexpr int PvpOpponentsShown = 5;
    /// The fights of a player's history, the latest first.
    static constexpr int PvpHistoryLength = 20;
    /// The text of a team, about ten times that of five captains of the last island; a fight's
    /// report holds two teams and as much again.
    static constexpr size_t MaxTeamTextBytes = 64 << 10;
    static constexpr size_t MaxReportTextBytes = 64 << 10;

    // Friends.
    static constexpr int UnlockAlliance = 6;
    static constexpr int UnlockFriends = 6;
    static constexpr int MaxFriendCount = 50;
    static constexpr int MaxBlackListFriendCount = 100;
    /// Requests that wait for one player's answer; the server turns away the next.
    static constexpr int MaxFriendRequestCount = 100;
    /// The players that a recommendation or a search shows, one in each row of the dialog.
    static constexpr int FriendsFoundShown = 10;
    /// The invited players that the game reads, and so pays for: at five a day, more than half a
    /// year of them.
    static constexpr int MaxInvitedFriendCount = 1000;
    /// The ids of one list of the day's gifts, as many as one request to the server may carry.
    static constexpr int MaxGiftIdCount = 1000;
    static constexpr int MaxDailyCollectGiftCount = 15;
    static const RewardData friendSendGift;
    static const RewardData InvateReward;
    static const RewardData InvateRewardTop3;  ///< On top, for the first three friends invited.
    /// Invitations that count for one inviter on a UTC day; the server counts the rest on the
    /// days after, and the game pays no more than that whatever list it is shown.
    static constexpr int InvitationsPerDay = 5;

    // Mail.
    /// The mails of a mailbox, the latest first: many weeks of a game master's mail, and of the
    /// seasons'.
    static constexpr int MaxMailCount = 100;

    // The shop, the profile and events.
    static constexpr int PackEntryStageLimit = 6;
    static constexpr int VipPropDay = 3;
    static constexpr const char* RenameRecordKey = "RenameRecordKey";
    static constexpr const char* EventPeach = "peach";
    static constexpr const char* EventSlot = "slot";

    // Text colours. Green says "enough" and red "not enough".
    static constexpr Color TextDescColor1{0.98f, 0.95f, 0.81f, 1};
    static constexpr Color TextDescColor2{0.98f, 0.89f, 0.08f, 1};
    static constexpr Color TextDescColor3{1, 0.99f, 0.31f, 1};
    static constexpr Color TextDescColor4{0.72f, 0.8f, 0.87f, 1};
    static constexpr Color TextDescColor5{0.12f, 0.14f, 0.16f, 1};
    static constexpr Color TextDescColor6{0.83f, 0, 0.02f, 1};
    static constexpr Color TextDescColor7{0.19f, 0.94f, 0.03f, 1};
    static constexpr Color TextDescColor8{0.3f, 0.36f, 0.42f, 1};
    static constexpr Color TextDescColor9{0.14f, 0.99f, 0.99f, 1};
    static constexpr Color TextDescColorGreen{0, 0.99f, 0.21f, 1};
    static constexpr Color TextDescColorRed{0.87f, 0.1f, 0.13f, 1};
};

/// The colour of each card quality.
struct QualityColor {
    static constexpr Color None{1, 1, 1, 1};
    static constexpr Color C{1, 1, 1, 1};
    static constexpr Color B{0.07f, 0.88f, 0.96f, 1};
    static constexpr Color A{0.99f, 0.46f, 0.96f, 1};
    static constexpr Color S{1, 0.92f, 0.13f, 1};
    static constexpr Color SS{1, 0.16f, 0.16f, 1};
};
