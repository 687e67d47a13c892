// `campaign --to STAGE`. A bot plays as a free player would: three quarters of an hour at first,
// then three visits of ten minutes a day; or, with `--visits 1`, ten minutes once a day. It prints
// a line on arriving at each island.

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "drive/campaign/chores.h"
#include "drive/failure.h"
#include "drive/mode.h"
#include "islands/building/building.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shell/user_vo.h"
#include "ui/ui_page.h"

namespace {

/// How often a player comes, and for how long.
struct Habit {
    int firstVisitSeconds;
    int visitSeconds;
    std::vector<int> hoursBetweenVisits;
    /// Whether the last island is played to its last task, which proves that it can be.
    bool isLastIslandFinished;
};

/// From one visit to the next: noon, evening and morning.
const Habit kThriceADay{45 * Clock::kMinute, 10 * Clock::kMinute, {7, 13, 4}, true};
const Habit kOnceADay{10 * Clock::kMinute, 10 * Clock::kMinute, {24}, false};
constexpr int kMostDaysOnAnIsland = 14;

constexpr double kSailingSeconds = 12;
/// Waiting is done in steps that grow to this. A building's backlog is never lost.
constexpr double kLongestStep = 60;

class Campaign {
public:
    Campaign(int goal, std::filesystem::path saves, const Habit& habit)
        : goal(goal), saves(std::move(saves)), habit(habit) {}

    void Play() {
        Arrive();
        for (int visit = 0; !IsOver(); ++visit) {
            const int64_t began = Clock::NowSeconds();
            Visit(began + (visit == 0 ? habit.firstVisitSeconds : habit.visitSeconds));
            if (IsOver()) break;
            NoteWhatHoldsUsBack();
            const int hours = habit.hoursBetweenVisits[visit % habit.hoursBetweenVisits.size()];
            Player::Away(began + hours * Clock::kHour - Clock::NowSeconds());
        }
    }

private:
    struct Chore {
        double seconds;  ///< That a practised player takes over it.
        std::function<bool()> attempt;
    };

    /// What the last island was like.
    struct Stay {
        int64_t arrival = Clock::NowSeconds();
        double longestWait = 0;  ///< Seconds with nothing to buy, claim or collect.
        int visitsHeldByCoins = 0;
        int visitsHeldByBattles = 0;
        int visits = 0;
        /// Visits that ended with only tasks that wait for the next day's free chances.
        int deadVisits = 0;
    };

    static TaskMgr& Tasks() { return *Game::islandMgr->taskManager; }

    /// There is nowhere to sail from the last island, so it is played to its last task.
    bool IsOver() const {
        if (Game::user->Stage() < goal) return false;
        return goal < ConstDefine::MaxStage || !habit.isLastIslandFinished ||
               Tasks().IsCompletedAllTask();
    }

    void Visit(int64_t end) {
        battles.BeginVisit();
        islandBattles.BeginVisit();
        conquest.BeginVisit();
        events.BeginVisit();
        arena.BeginVisit();
        for (double waited = 0; Clock::NowSeconds() < end && !IsOver();) {
            if (newWorld.ShouldComeHome(activeSeconds)) {
                Cross([this] { newWorld.ComeHome(); });
                continue;
            }
            if (Game::islandMgr->IsNormalModel() && Tasks().IsCompletedAllTask()) {
                SailOn();
                continue;
            }
            if (events.ShouldComeHome(activeSeconds, waited)) {
                Cross(EventChores::ComeHome);
                waited = 0;
                continue;
            }
            if (newWorld.ShouldSetOut()) {
                Cross([this] { newWorld.SetOut(activeSeconds); });
                continue;
            }
            if (events.ShouldSetOut()) {
                Cross([this] { events.SetOut(activeSeconds); });
                continue;
            }
            if (IslandChores::CollectCoins()) lastTap = activeSeconds;
            // While only coins come in, only coins can be spent.
            const std::span<const Chore> here =
                Game::islandMgr->IsEventModel() ? eventIslandChores : allChores;
            const auto chores = waited > 0 && waited < kLongestStep ? here.first(2) : here;
            const auto done = std::ranges::find_if(chores, [](auto& c) { return c.attempt(); });
            if (done != chores.end()) {
                Spend(done->seconds);
                waited = 0;
                lastTap = activeSeconds;
                continue;
            }
            // In the first visit there are buildings to tap by hand.
            const bool isFirstVisit = activeSeconds < habit.firstVisitSeconds;
            const double step = isFirstVisit ? 1 : std::clamp(waited / 2, 1.0, kLongestStep);
            Spend(step);
            waited += step;
            stay.longestWait = std::max(stay.longestWait, activeSeconds - lastTap);
        }
        // The bot never leaves the game on a new-world or event island.
        if (Game::islandMgr->IsNewWorldModel()) Cross([this] { newWorld.ComeHome(); });
        if (Game::islandMgr->IsEventModel()) Cross(EventChores::ComeHome);
    }

    /// To a new-world island or back, behind the curtain.
    void Cross(const std::function<void()>& go) {
        go();
        for (int second = 0; second < kSailingSeconds; ++second) Spend(1);
        lastTap = activeSeconds;
    }

    /// One long frame. Whatever it opened is closed again, as a player in a hurry would.
    void Spend(double seconds) {
        Clock::Advance(seconds);
        Scene::Step(seconds);
        activeSeconds += seconds;
        if (Game::islandMgr->IsEventModel()) eventSeconds += seconds;
        UIPage::PopAllPage();
        UIPage::CloseAllUnfixedPages();
    }

    void SailOn() {
        Game::islandMgr->GotoNextIsland();
        for (int second = 0; second < kSailingSeconds; ++second) Spend(1);
        if (Game::islandMgr->GetIslandId() != Game::user->Stage()) throw Failure("lost at sea");
        lastTap = activeSeconds;
        Arrive();
    }

    static bool IsAskedToWinEveryIslandBattle() {
        return !OpenTasks(Errand::IslandBattleCompletedAll).empty();
    }

    /// Whether every task left waits for a chance that only the next day brings: the day's free
    /// instant battle, or a free draw in the shop.
    static bool IsWaitingForTomorrow() {
        bool isWaiting = false;
        for (const auto& task : Tasks().Tasks()) {
            if (task->IsFinished()) continue;
            const int kind = task->GetTaskId();
            if (kind != int(Errand::InstantBattle) && kind != int(Errand::Recruit)) return false;
            isWaiting = true;
        }
        return isWaiting;
    }

    void NoteWhatHoldsUsBack() {
        ++stay.visits;
        if (IsWaitingForTomorrow()) ++stay.deadVisits;
        const auto next = NextLockedBuilding();
        const bool isGuarded = next && next->GetUnlockCost() == 0;
        if (!isGuarded && (next || !OpenTasks(Errand::Upgrade).empty())) {
            ++stay.visitsHeldByCoins;
        } else if (isGuarded || !OpenTasks(Errand::Ladder).empty()) {
            ++stay.visitsHeldByBattles;
        }
        if (Clock::NowSeconds() - stay.arrival < kMostDaysOnAnIsland * Clock::kDay) return;

        std::string tasks;
        for (const auto& task : Tasks().Tasks()) tasks += "\n    " + task->GetLongDesc();
        throw Failure("stuck at {}{}", Standing().Dump(), tasks);
    }

    Json Standing() const {
        const auto rounded = [](double value) { return RoundHalfEven(value * 100) / 100; };
        const CardList crew = CrewChores::Favourites();
        const auto mean = [&](auto valueOf) {
            double sum = 0;
            for (const auto& card : crew) sum += valueOf(*card);
            return crew.empty() ? 0 : rounded(sum / crew.size());
        };
        return Json::Object{
            {"stage", Game::user->Stage()},
            {"day", rounded(double(Clock::NowSeconds() - start) / Clock::kDay)},
            {"activeMinutes", rounded(activeSeconds / Clock::kMinute)},
            {"eventMinutes", rounded(eventSeconds / Clock::kMinute)},
            {"spins", EventChores::SpinCount()},
            {"captains", Game::cardsMgr()->GetOwnedCount()},
            {"level", mean([](const Card& card) { return card.GetLevel(); })},
            {"stars", mean([](const Card& card) { return card.GetStar(); })},
            {"power", mean([](const Card& card) { return card.GetPower(); })},
            {"produce", mean([](const Card& card) { return card.GetProduce().ToDouble(); })},
            {"rung", Game::battleStage->GetCurId()},
            {"longestWait", rounded(stay.longestWait)},
            {"heldByCoins", stay.visitsHeldByCoins},
            {"heldByBattles", stay.visitsHeldByBattles},
            {"visits", stay.visits},
            {"deadVisits", stay.deadVisits}};
    }

    void Arrive() {
        fmt::print("{}\n", Standing().Dump());
        std::fflush(stdout);
        stay = {};

        const auto file = saves / fmt::format("{}.json", Game::user->Stage());
        if (!saves.empty() && !WriteFileAtomically(file, Game::user->Data().ToText())) {
            throw Failure("cannot write {}", file.string());
        }
    }

    const int goal;
    const std::filesystem::path saves;
    const Habit& habit;
    const int64_t start = Clock::NowSeconds();
    double activeSeconds = 0;
    double eventSeconds = 0;
    double lastTap = 0;
    Stay stay;
    BattleChores battles;
    IslandBattleChores islandBattles;
    NewWorldChores newWorld;
    ConquestChores conquest;
    ArenaChores arena;
    EventChores events;

    /// In order of urgency.
    const std::vector<Chore> allChores{
        {2, IslandChores::ClaimTask},
        {2, NewWorldChores::ChooseTalent},
        {4, NewWorldChores::ClaimStage},
        {1.5, IslandChores::SpendCoins},
        {3, IslandChores::AppointManager},
        // A day's island battles won to the last take most of a short visit, so they come first
        // while a task asks for them.
        {20, [this] { return IsAskedToWinEveryIslandBattle() && islandBattles.FightStage(); }},
        {3, ShopChores::SignIn},
        {3, ShopChores::TakeFreeVipDay},
        {4, ShopChores::BuyDailyOffers},
        {6, ShopChores::DrawMyth},
        {3, BattleChores::CollectRum},
        {3, GiftChores::TapCarrier},
        {3, GiftChores::ClaimMail},
        {6, ShopChores::Draw},
        {2, ShopChores::ClaimMilestone},
        {3, ActivityChores::ClaimBeginnerSteps},
        {4, ActivityChores::PlayJigsaw},
        {3, ActivityChores::ClaimSevenLoginGifts},
        {5, ActivityChores::SpinPrizeWheel},
        {3, ActivityChores::ClaimRacePrizes},
        {3, ActivityChores::ClaimTreasurePassRewards},
        {3, ActivityChores::ClaimExchangeTasks},
        {3, ActivityChores::SpendExchangeTickets},
        {3, EventChores::ClaimEnded},
        {3, PackChores::ClaimFreeDiyCell},
        {3, PackChores::ClaimFreeGrowUpPack},
        {6, OfferChores::OpenFreeTreasures},
        {8, OfferChores::PlayCardMaster},
        {3, ShopChores::UseProp},
        {3, IslandChores::CashCoinProps},
        {5, CrewChores::RaiseStar},
        {5, CrewChores::Exchange},
        {3, CrewChores::RaiseCombination},
        {6, CrewChores::RollTalents},
        {5, CrewChores::RaiseLevels},
        {1, CrewChores::Equip},
        {5, BattleChores::InstantBattle},
        {60, DungeonChores::PassLevel},
        {3, DungeonChores::CollectRewards},
        {3, TradeChores::ClaimOrders},
        {8, TradeChores::SendCrews},
        {15, [this] { return battles.FightGuards(); }},
        {15, [this] { return battles.ClimbLadder(); }},
        {20, [this] { return islandBattles.FightStage(); }},
        {3, IslandBattleChores::Shop},
        {5, [this] { return arena.Prepare(); }},
        {25, [this] { return arena.Fight(); }},
        {3, ArenaChores::Claim},
        // A level takes a few minutes of a visit, so it waits until nothing else can be done.
        {3, ConquestChores::CollectRewards},
        {150, [this] { return conquest.PlayLevel(); }},
    };

    /// On an event's island: only what belongs to the event, whose captains and purse are in use.
    const std::vector<Chore> eventIslandChores{
        {2, IslandChores::ClaimTask},
        {1.5, IslandChores::SpendCoins},
        {3, IslandChores::AppointManager},
        {2, EventChores::ClaimMilestones},
        {6, EventChores::Draw},
        {3, EventChores::TakeShopGifts},
        {3, EventChores::RaiseTricks},
        {5, CrewChores::RaiseLevels},
        {4, EventChores::Spin},
    };
};

bool PlayCampaign(PlayerSetup setup, const Mode::Arguments& arguments) {
    const int goal = ParseInt(arguments.at("--to")).value_or(0);
    if (goal < 1 || goal > ConstDefine::MaxStage) throw Failure("--to takes an island's number");
    const TemporaryFolder scratch;
    if (setup.launch.dataDir.empty()) setup.launch.dataDir = scratch.Path();
    setup.launch.guide = false;

    Player::Enter(setup);
    const int visits = ParseInt(arguments.at("--visits")).value_or(0);
    if (visits != 1 && visits != 3) throw Failure("--visits takes 1 or 3");
    Campaign(goal, arguments.at("--saves"), visits == 1 ? kOnceADay : kThriceADay).Play();
    Player::Quit();
    return Log::TakeErrors().empty();
}

const bool registered =
    Mode::Register({"campaign",
                    "A bot plays the voyage by the rules, and prints when it reaches each island",
                    {{"--to", "The island to reach; the last one is played to its end", "80"},
                     {"--saves", "A folder for the record on arrival at each island"},
                     {"--visits", "Visits a day: 3, the first of 45 minutes, or 1", "3"}},
                    [](const PlayerSetup& setup, const Mode::Arguments& arguments) {
                        return PlayCampaign(setup, arguments);
                    }});

}  // namespace
