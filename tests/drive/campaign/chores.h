#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/card.h"
#include "modes/arena/player_profile_vo.h"

class Building;
class Task;

// What the campaign bot does, one visit to a screen at a time. A chore answers whether it found
// anything to do. Each goes through the operations that the buttons call, pays in full, and waits
// for its function to be open. None watches an advert or spends money.

/// Rows of the task type table that the bot has to go out of its way for.
enum class Errand {
    TotalBuildingLevels = 101,
    BuildingsAtLevel = 102,
    Upgrade = 104,
    Automate = 105,
    Ladder = 502,
    Recruit = 601,
    InstantBattle = 1001,
    CollectRum = 1002,
    Exchange = 1010,
    IslandBattle = 1011,
    StartNewWorld = 1012,
    IslandBattleCompletedAll = 1014,
    SkyGift = 1016,
};

/// The unfinished tasks of that kind that are on show.
std::vector<std::shared_ptr<Task>> OpenTasks(Errand errand);
/// Whether the player is past that island, or on it with that many tasks claimed.
bool HasReached(int stage, int tasks = 0);
/// Null when all are unlocked.
std::shared_ptr<Building> NextLockedBuilding();

namespace IslandChores {
bool ClaimTask();
bool CollectCoins();
bool AppointManager();
bool SpendCoins();
/// An hour prop of coins, while the next building would take more than a few minutes to save for.
bool CashCoinProps();
}  // namespace IslandChores

namespace CrewChores {
/// The five captains that the bot invests in: the most starred, with a manager of every type.
CardList Favourites();
bool RaiseLevels();
bool RaiseStar();
bool RaiseCombination();
bool Equip();
bool Exchange();
/// Rolls talents with the talent coins for the favourites' free slots, keeps those that fit, and
/// gives back the rest.
bool RollTalents();
}  // namespace CrewChores

namespace ShopChores {
bool SignIn();
bool Draw();
bool ClaimMilestone();
/// Opens, cashes or pieces together what the bag holds for the crew: rum, shards of every kind,
/// the legends' caskets for the legend the bot works towards, and the VIP card.
bool UseProp();
/// The one free day of VIP, as the shop offers it.
bool TakeFreeVipDay();
/// Today's cheap offers of hours of coins or rum, from diamonds to spare; the rest of the
/// diamonds go to the shop's draws.
bool BuyDailyOffers();
/// A draw a week for the legend that the bot works towards, from diamonds to spare.
bool DrawMyth();
}  // namespace ShopChores

/// The island battles, on the first sea, with the captains still standing. A lost stage waits for
/// the next visit, when the crew may have grown.
class IslandBattleChores {
public:
    void BeginVisit() { stageDefeats = revivals = 0; }
    bool FightStage();
    /// Whether today's run may still be won to its end in this visit.
    bool CanWinTheDay() const;
    /// After a defeat: brings the fallen of the strongest five back for diamonds, as a player
    /// does who is asked to win the whole run in a day, and lets the run go on.
    bool ReviveTheFallen();
    static bool Shop();

private:
    int stageDefeats = 0;
    int revivals = 0;  ///< In this visit.
};

namespace DungeonChores {
/// Plays the dungeon's next level while a window runs.
bool PassLevel();
/// The free rewards of the passed levels; the bot buys no pass.
bool CollectRewards();
}  // namespace DungeonChores

/// The conquest as a free player plays it: a level a visit while a window runs, two a day at most,
/// with the free first star's reward claimed; the token that pays the other stars is never bought.
class ConquestChores {
public:
    void BeginVisit() { hasPlayedThisVisit = false; }
    bool PlayLevel();
    static bool CollectRewards();

private:
    static constexpr int kLevelsADay = 2;

    bool hasPlayedThisVisit = false;
    int64_t day = 0;
    int playedToday = 0;
};

namespace PackChores {
/// The free cell of the pack the player builds, with the first reward of every slot.
bool ClaimFreeDiyCell();
/// The grow-up gift's free pack, built around the strongest S captain; the bot buys no pack.
bool ClaimFreeGrowUpPack();
}  // namespace PackChores

namespace ActivityChores {
/// The finished steps of the beginner's task lines, as the side bar's dialogs offer them.
bool ClaimBeginnerSteps();
/// The seven-day login's gifts of the days reached; the chest is never bought.
bool ClaimSevenLoginGifts();
/// The prize wheel: picks the first captain offered, spends its tickets, and tops its spins up to
/// ten a window with a ten-spin for diamonds.
bool SpinPrizeWheel();
/// The ten-spin's price while this window's wheel has turned fewer than ten times, which the
/// shop's diamond draws leave alone.
int DiamondsForThePrizeWheel();
/// The island race's prizes of the heats run.
bool ClaimRacePrizes();
/// The treasure pass's free rewards of the levels reached; no experience or track is bought.
bool ClaimTreasurePassRewards();
/// The jigsaw's ready tasks, the pieces that the props buy, and the milestones reached.
bool PlayJigsaw();
/// The exchange's finished tasks, for their tickets.
bool ClaimExchangeTasks();
/// In the exchange's shop days, the dearest good that the tickets cover; the bot never buys the
/// missing tickets.
bool SpendExchangeTickets();
}  // namespace ActivityChores

/// The running event, for a few minutes of each visit: its island is played with the island
/// chores, its captains with its own rum, its milestones and free draws are claimed, its tricks
/// raised, and the casino's machine spun with the stars it is given. Once its window has closed,
/// what it paid is claimed at its door.
class EventChores {
public:
    /// What an event that has closed paid, claimed at its door; the next event cannot start before.
    static bool ClaimEnded();
    static bool ClaimMilestones();
    static bool Draw();
    /// What its shop gives away each day.
    static bool TakeShopGifts();
    static bool RaiseTricks();
    /// One spin at the lowest stake, while the stars last.
    static bool Spin();
    /// Spins since the campaign began.
    static int SpinCount();

    void BeginVisit() { hasSetOut = false; }
    bool ShouldSetOut() const;
    void SetOut(double now);
    /// Once the bot has given it its minutes, found nothing to do for a while, or it closed.
    bool ShouldComeHome(double now, double idle) const;
    static void ComeHome();

private:
    bool hasSetOut = false;
    double setOutAt = 0;
};

/// The new world, once a day for a visit at most: the newest stage is played with the island
/// chores, its talents are bought as its tasks pay for them, and what it held is claimed at home.
class NewWorldChores {
public:
    static bool ClaimStage();
    static bool ChooseTalent();
    bool ShouldSetOut() const;
    void SetOut(double now);
    /// Once its tasks are done, its day is over, or the bot has given it its time.
    bool ShouldComeHome(double now) const;
    void ComeHome();

private:
    int64_t lastDay = 0;
    double setOutAt = 0;
};

namespace OfferChores {
/// The endless treasure's boxes that open for free, up to the first one that does not.
bool OpenFreeTreasures();
/// One deal of the card master a window, up to its captain, as the diamonds come in.
bool PlayCardMaster();
/// What is left to pay of this window's deal, which the shop's diamond draws leave alone.
int DiamondsForTheCardMaster();
}  // namespace OfferChores

namespace GiftChores {
/// A gift on its way across the map: the carriage's coins, taken once, and the flying boat's box,
/// for diamonds, only while a task asks for it. The bot watches no advert.
bool TapCarrier();
/// Every letter with something in it, claimed at once from the mailbox.
bool ClaimMail();
}  // namespace GiftChores

namespace TradeChores {
/// Sends the weakest crew that meets each order on offer, and claims what the crews brought back.
bool SendCrews();
bool ClaimOrders();
}  // namespace TradeChores

/// Fights remember their defeats: a lost one is tried again once, then only with a stronger crew or
/// on the next visit.
class BattleChores {
public:
    void BeginVisit() {
        ladder = guards = {};
        hasFought = false;
    }
    /// Whether this visit has fought the ladder or a gate.
    bool HasFoughtThisVisit() const { return hasFought; }

    static bool CollectRum();
    static bool InstantBattle();
    bool ClimbLadder();
    bool FightGuards();

private:
    struct Defeats {
        bool IsWorthTrying();

        int count = 0;
        double crewPower = 0;
    };

    Defeats ladder;
    Defeats guards;
    bool hasFought = false;
};

/// The arena as a free player plays it: the day's free challenges against the weakest opponent on
/// offer, the milestones and the pass's free track, and the hall of fame's like. What the server
/// answers comes back over the frames that the bot spends.
class ArenaChores {
public:
    void BeginVisit() {
        hasEntered = isWaiting = hasFailed = isFightUploading = false;
        opponents.clear();
    }
    /// The defence team, entering, the list of opponents, a fight's result: one step a call.
    bool Prepare();
    bool Fight();
    static bool Claim();

private:
    std::vector<PlayerProfileVo> opponents;
    bool hasEntered = false;
    bool isWaiting = false;
    /// The server failed this visit; the next one tries again.
    bool hasFailed = false;
    bool isFightUploading = false;
    bool lastFightWon = false;
};
