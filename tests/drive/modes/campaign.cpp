// `campaign --to STAGE`. A bot plays as a free player would: three quarters of an hour at first,
// then three visits of ten minutes a day; or, with `--visits 1`, ten minutes once a day. It prints
// a line on arriving at each island. With `--guide SECONDS` it is a newcomer who plays with the
// tutorial on, reads each of its lines for that long and taps where its arrow points.

#include "app/user_vo.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "config/task_tables.h"
#include "drive/campaign/chores.h"
#include "drive/failure.h"
#include "drive/mode.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "drive/tutorial.h"
#include "islands/building/building.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui_page.h"

namespace {

/// How often a player comes, and for how long.
struct Habit {
    int firstVisitSeconds;
    int visitSeconds;
    std::vector<int> hoursBetweenVisits;
};

/// From one visit to the next: noon, evening and morning.
const Habit kThriceADay{45 * Clock::kMinute, 10 * Clock::kMinute, {7, 13, 4}};
const Habit kOnceADay{10 * Clock::kMinute, 10 * Clock::kMinute, {24}};
constexpr int kMostDaysOnAnIsland = 14;

/// How a newcomer follows the guide: a line is read, an arrow is looked for before it is followed.
struct Reader {
    double secondsPerLine = 0;  ///< None: the guide is off.
    double secondsToFollowAnArrow = 1.5;
    /// After each step, as long as the next is looked for before the newcomer acts on their own.
    double secondsToLookForTheGuide = 3;
    /// Taps at one target in a row, past which the arrow is taken to lead nowhere.
    int mostTapsAtOneTarget = 80;
};

constexpr double kGlanceSeconds = 0.25;
constexpr double kSecondsBetweenTaps = 0.3;
constexpr double kSailingSeconds = 12;
constexpr int kMostLandingTaps = 40;
/// Waiting is done in steps that grow to this. A building's backlog is never lost.
constexpr double kLongestStep = 60;

class Campaign {
public:
    Campaign(int goal, std::filesystem::path saves, const Habit& habit, const Reader& reader)
        : goal(goal), saves(std::move(saves)), habit(habit), reader(reader) {}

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
        // The last island has no arrival after it to tell of its stay.
        if (goal == ConstDefine::MaxStage) Report(true);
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
        /// Seconds with nothing to buy, raise, claim or follow: collecting alone is no decision.
        double longestIdle = 0;
        int visitsHeldByCoins = 0;
        int visitsHeldByBattles = 0;
        int visitsHeldByGuards = 0;  ///< Of those held by battles: at a gate.
        /// Of those held by battles: those in which the bot fought the ladder or a gate.
        int visitsHeldByBattlesFought = 0;
        int visits = 0;
        /// Visits that ended with only tasks that wait on a clock.
        int deadVisits = 0;
    };

    static TaskMgr& Tasks() { return *Game::islandMgr->taskManager; }

    /// There is nowhere to sail from the last island, so it is played to its last task.
    bool IsOver() const {
        if (Game::user->Stage() < goal) return false;
        return goal < ConstDefine::MaxStage || Tasks().IsCompletedAllTask();
    }

    void Visit(int64_t end) {
        battles.BeginVisit();
        islandBattles.BeginVisit();
        conquest.BeginVisit();
        events.BeginVisit();
        arena.BeginVisit();
        for (double waited = 0; Clock::NowSeconds() < end && !IsOver();) {
            if (FollowGuide()) {
                waited = 0;
                continue;
            }
            if (newWorld.ShouldComeHome(activeSeconds)) {
                Cross([this] { newWorld.ComeHome(); });
                continue;
            }
            if (Game::islandMgr->IsNormalModel() && Tasks().IsCompletedAllTask()) {
                SailOn();
                continue;
            }
            // The new world opens once a day. While a task asks for it, the bot sets out at once,
            // or coins to spend could keep it at home until the visit is over.
            if (IsAskedToSetOut() && newWorld.ShouldSetOut()) {
                Cross([this] { newWorld.SetOut(activeSeconds); });
                continue;
            }
            if (events.ShouldComeHome(activeSeconds, waited)) {
                Cross(EventChores::ComeHome);
                waited = 0;
                continue;
            }
            if (IslandChores::CollectCoins()) lastTap = activeSeconds;
            // A gift crosses the island in a few seconds: it is tapped as it passes, also while
            // coins are awaited.
            if (Game::islandMgr->IsNormalModel() && Attempt(giftChores)) {
                waited = 0;
                continue;
            }
            // While only coins come in, only coins can be spent: the first two chores of either
            // list claim tasks and spend coins.
            const bool isWaitingForCoins = waited > 0 && waited < kLongestStep;
            if (Attempt(Game::islandMgr->IsEventModel() ? eventIslandChores : islandChores,
                        isWaitingForCoins)) {
                waited = 0;
                continue;
            }
            // The island and its fights have nothing more for now: the new world, the event and
            // the other modes have what is left of the visit.
            if (newWorld.ShouldSetOut()) {
                Cross([this] { newWorld.SetOut(activeSeconds); });
                continue;
            }
            // Twenty island battles take most of a short visit: a player asked to win them all
            // in a day fights them before the event's few minutes, or a day with an event would
            // never see the end of the run.
            if (events.ShouldSetOut() &&
                !(IsAskedToWinEveryIslandBattle() && islandBattles.CanWinTheDay())) {
                Cross([this] { events.SetOut(activeSeconds); });
                continue;
            }
            if (!isWaitingForCoins && Game::islandMgr->IsNormalModel() && Attempt(sideChores)) {
                waited = 0;
                continue;
            }
            // In the first visit there are buildings to tap by hand.
            const bool isFirstVisit = activeSeconds < habit.firstVisitSeconds;
            const double step = isFirstVisit ? 1 : std::clamp(waited / 2, 1.0, kLongestStep);
            Spend(step);
            waited += step;
            stay.longestWait = std::max(stay.longestWait, activeSeconds - lastTap);
            stay.longestIdle = std::max(stay.longestIdle, activeSeconds - lastMove);
        }
        // The bot never leaves the game on a new-world or event island.
        if (Game::islandMgr->IsNewWorldModel()) Cross([this] { newWorld.ComeHome(); });
        if (Game::islandMgr->IsEventModel()) Cross(EventChores::ComeHome);
    }

    /// The first of the chores that finds something to do, or while coins are awaited the first
    /// two, which claim tasks and spend coins. Answers whether one did.
    bool Attempt(std::span<const Chore> chores, bool isWaitingForCoins = false) {
        if (isWaitingForCoins) chores = chores.first(2);
        const auto done = std::ranges::find_if(chores, [](auto& c) { return c.attempt(); });
        if (done == chores.end()) return false;
        Spend(done->seconds);
        lastTap = lastMove = activeSeconds;
        return true;
    }

    /// Reads the guide's line or follows its arrow, by real taps, at a newcomer's pace. Answers
    /// whether the guide had anything to say. The guide sails on by itself, so an arrival that it
    /// brought is noted here.
    bool FollowGuide() {
        if (reader.secondsPerLine <= 0) return false;
        if (Game::user->Stage() != arrivedAt && Game::islandMgr->IsNormalModel()) {
            LandByTaps();
            Arrive();
            return true;
        }
        if (Sight::FindNode("guideTalk")) {
            Watch(reader.secondsPerLine);
            // A line still being written is finished by a tap, and the next tap moves on.
            const auto isWritten = [] { return Sight::FindNode("guideTalk/arrowGo") != nullptr; };
            if (!isWritten()) {
                Player::Tap("guideTalk");
                Player::WaitUntil(isWritten, kGlanceSeconds);
            }
            if (Sight::FindNode("guideTalk")) Player::Tap("guideTalk");
        } else if (const Node* target = Tutorial::ArrowTarget()) {
            Watch(reader.secondsToFollowAnArrow);
            target = Tutorial::ArrowTarget();
            if (!target) return true;
            tapsAtOneTarget = target->Path() == lastTarget ? tapsAtOneTarget + 1 : 0;
            lastTarget = target->Path();
            if (tapsAtOneTarget > reader.mostTapsAtOneTarget) {
                throw Failure("the guide's arrow at {} leads nowhere; {}", lastTarget,
                              Sight::Summary());
            }
            Player::Tap(target->ScreenRect().Center());
        } else if (const auto upgrade = UIPage::IsOpen("BuildingUpgradeDialog")
                                            ? Sight::FindControl("pressButtonUpgrade")
                                            : std::nullopt) {
            // The guide has opened a building and waits for its levels: the newcomer taps the
            // button while the purse allows, and collects in between.
            const BigDouble purse = Game::islandMgr->GetIsland()->GetCoin();
            Player::Tap(upgrade->point);
            Watch(kSecondsBetweenTaps);
            if (Game::islandMgr->GetIsland()->GetCoin() >= purse) {
                IslandChores::CollectCoins();
                Watch(1);
                return true;
            }
        } else if (activeSeconds < lookForGuideUntil) {
            // What was just tapped may bring the guide's next step: it is looked for before
            // anything else is done.
            Watch(kGlanceSeconds);
            return true;
        } else {
            return false;
        }
        lookForGuideUntil = activeSeconds + reader.secondsToLookForTheGuide;
        lastTap = lastMove = activeSeconds;
        return true;
    }

    /// The voyage's pages, tapped through as the newcomer meets them: the island's produce, its
    /// reward, the first captain and a name. The guide speaks again once they are closed.
    void LandByTaps() {
        Watch(kSailingSeconds);
        // The dice names the newcomer once.
        static constexpr std::string_view kOnward[] = {"continueBtn", "confirmBtn", "continueGo",
                                                       "okBtn",       "btnRandom",  "btnConfirm"};
        bool isNamed = false;
        for (int tap = 0; tap < kMostLandingTaps && !IsGuideShowing(); ++tap) {
            const auto onward = std::ranges::find_if(kOnward, [&](std::string_view name) {
                return (name != "btnRandom" || !isNamed) && Sight::FindControl(name).has_value();
            });
            isNamed = isNamed || (onward != std::end(kOnward) && *onward == "btnRandom");
            if (onward == std::end(kOnward)) {
                if (!UIPage::FindPage("StageProduceDialog") &&
                    !UIPage::FindPage("PassStageRewardDialog")) {
                    return;
                }
                Watch(kGlanceSeconds);
                continue;
            }
            Watch(reader.secondsToFollowAnArrow);
            if (const auto control = Sight::FindControl(*onward)) Player::Tap(control->point);
        }
    }

    /// What the bot does by the rules, with the moment that its button would have told the guide.
    std::function<bool()> Told(bool (*chore)(), std::string_view trigger,
                               std::string_view checkPoint) const {
        if (reader.secondsPerLine <= 0) return chore;
        return [=] {
            if (!chore()) return false;
            GuideMgr::Instance().CheckGuide(trigger, checkPoint, true);
            return true;
        };
    }

    /// Real frames, with whatever the guide has open left open.
    void Watch(double seconds) {
        const int64_t before = Clock::NowMilliseconds();
        Player::Wait(seconds);
        activeSeconds += double(Clock::NowMilliseconds() - before) / 1000;
    }

    bool IsGuideShowing() const {
        return reader.secondsPerLine > 0 &&
               (Sight::FindNode("guideTalk") || Tutorial::ArrowTarget());
    }

    /// To a new-world island or back, behind the curtain.
    void Cross(const std::function<void()>& go) {
        go();
        for (int second = 0; second < kSailingSeconds; ++second) Spend(1);
        lastTap = activeSeconds;
    }

    /// One long frame, or frames of a second while a gift is awaited. Whatever it opened is closed
    /// again, as a player in a hurry would, unless the guide has something to show there.
    void Spend(double seconds) {
        // The game's clock beats once a frame at most, and a gift on its way comes after so many
        // beats: while a task asks for one, the island is watched a second at a time, as a
        // player watches it.
        const double frame = OpenTasks(Errand::SkyGift).empty() ? seconds : 1;
        for (double left = seconds; left > 0; left -= frame) {
            const double step = std::min(frame, left);
            Clock::Advance(step);
            Scene::Step(step);
            activeSeconds += step;
            if (Game::islandMgr->IsEventModel()) eventSeconds += step;
        }
        if (IsGuideShowing()) return;
        UIPage::PopAllPage();
        UIPage::CloseAllUnfixedPages();
    }

    void SailOn() {
        Game::islandMgr->GotoNextIsland();
        if (reader.secondsPerLine > 0) {
            LandByTaps();
        } else {
            for (int second = 0; second < kSailingSeconds; ++second) Spend(1);
        }
        if (Game::islandMgr->GetIslandId() != Game::user->Stage()) throw Failure("lost at sea");
        lastTap = activeSeconds;
        Arrive();
    }

    static bool IsAskedToWinEveryIslandBattle() {
        return !OpenTasks(Errand::IslandBattleCompletedAll).empty();
    }

    static bool IsAskedToSetOut() { return !OpenTasks(Errand::StartNewWorld).empty(); }

    static bool IsAskedForIslandBattles() {
        return !OpenTasks(Errand::IslandBattle).empty() || IsAskedToWinEveryIslandBattle();
    }

    /// Whether every task left waits on a clock, as its kind's row says: a day's free chance, a
    /// crew's return, a gift on its way. Such a visit has nothing left to do for the island.
    static bool IsWaitingOnTheClock() {
        bool isWaiting = false;
        for (const auto& task : Tasks().Tasks()) {
            if (task->IsFinished()) continue;
            const TaskTypeCfg* kind = TaskTypeCfgMgr::Instance().GetDataByID(task->GetTaskId());
            if (!kind || !kind->isTimed) return false;
            isWaiting = true;
        }
        return isWaiting;
    }

    void NoteWhatHoldsUsBack() {
        ++stay.visits;
        if (IsWaitingOnTheClock()) ++stay.deadVisits;
        const auto next = NextLockedBuilding();
        const bool isGuarded = next && next->GetUnlockCost() == 0;
        if (!isGuarded && (next || !OpenTasks(Errand::Upgrade).empty())) {
            ++stay.visitsHeldByCoins;
        } else if (isGuarded || !OpenTasks(Errand::Ladder).empty()) {
            ++stay.visitsHeldByBattles;
            if (isGuarded) ++stay.visitsHeldByGuards;
            if (battles.HasFoughtThisVisit()) ++stay.visitsHeldByBattlesFought;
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
            {"longestIdle", rounded(stay.longestIdle)},
            {"heldByCoins", stay.visitsHeldByCoins},
            {"heldByBattles", stay.visitsHeldByBattles},
            {"heldByGuards", stay.visitsHeldByGuards},
            {"heldByBattlesFought", stay.visitsHeldByBattlesFought},
            {"visits", stay.visits},
            {"deadVisits", stay.deadVisits}};
    }

    /// A line of how the crew stands and what the island's stay was like: on arriving at the
    /// next island, or on finishing the last.
    void Report(bool isFinished) const {
        Json standing = Standing();
        if (isFinished) standing.Set("finished", true);
        fmt::print("{}\n", standing.Dump());
        std::fflush(stdout);
    }

    void Arrive() {
        Report(false);
        stay = {};
        arrivedAt = Game::user->Stage();
        lastMove = activeSeconds;

        const auto file = saves / fmt::format("{}.json", Game::user->Stage());
        if (!saves.empty() && !WriteFileAtomically(file, Game::user->Data().ToText())) {
            throw Failure("cannot write {}", file.string());
        }
    }

    const int goal;
    const std::filesystem::path saves;
    const Habit& habit;
    const Reader reader;
    const int64_t start = Clock::NowSeconds();
    double activeSeconds = 0;
    double eventSeconds = 0;
    double lastTap = 0;
    double lastMove = 0;
    int arrivedAt = 0;
    double lookForGuideUntil = 0;
    std::string lastTarget;
    int tapsAtOneTarget = 0;
    Stay stay;
    BattleChores battles;
    IslandBattleChores islandBattles;
    NewWorldChores newWorld;
    ConquestChores conquest;
    ArenaChores arena;
    EventChores events;

    /// The island's own, in order of urgency, but for the two that a wait for coins tries:
    /// claiming and spending. Then what is claimed for free, the crew and its fights. The side
    /// modes have what is left of a visit, as for a player who comes once a day.
    const std::vector<Chore> islandChores{
        {2, Told(IslandChores::ClaimTask, GuideMgr::TriggerKey::Task,
                 GuideMgr::CheckPoint::TaskCollectReward)},
        {1.5, Told(IslandChores::SpendCoins, GuideMgr::TriggerKey::ClickBtn, "Upgraded")},
        // Island battles run on the day's clock, and a day's run won to the last takes most of a
        // short visit, so they come first while a task asks for them: the ladder, which pays a
        // win with the rum for the next, would leave them no time.
        {20,
         [this] {
             return IsAskedForIslandBattles() &&
                    (islandBattles.FightStage() || islandBattles.ReviveTheFallen());
         }},
        {2, NewWorldChores::ChooseTalent},
        {4, NewWorldChores::ClaimStage},
        {3, IslandChores::AppointManager},
        {3, ShopChores::SignIn},
        {3, ShopChores::TakeFreeVipDay},
        {4, ShopChores::BuyDailyOffers},
        {6, ShopChores::DrawMyth},
        {3, BattleChores::CollectRum},
        {3, GiftChores::ClaimMail},
        // Crews come back hours after they set out: they are sent before the crew and its fights
        // take the rest of the visit.
        {3, TradeChores::ClaimOrders},
        {8, TradeChores::SendCrews},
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
        {5, Told(CrewChores::RaiseLevels, GuideMgr::TriggerKey::ClickBtn, "Levelled")},
        {1, CrewChores::Equip},
        {5, BattleChores::InstantBattle},
        {15, [this] { return battles.FightGuards(); }},
        {15, [this] { return battles.ClimbLadder(); }},
        {3, IslandBattleChores::Shop},
    };

    const std::vector<Chore> giftChores{{3, GiftChores::TapCarrier}};

    /// What is left of a visit, once the island, the new world and the event have had theirs.
    const std::vector<Chore> sideChores{
        {60, DungeonChores::PassLevel},
        {3, DungeonChores::CollectRewards},
        {5, [this] { return arena.Prepare(); }},
        {25, [this] { return arena.Fight(); }},
        {3, ArenaChores::Claim},
        {20, [this] { return islandBattles.FightStage(); }},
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
    const int visits = ParseInt(arguments.at("--visits")).value_or(0);
    if (visits != 1 && visits != 3) throw Failure("--visits takes 1 or 3");
    Reader reader;
    const auto reading = ParseDouble(arguments.at("--guide"));
    if (!reading || *reading < 0)
        throw Failure("--guide takes the seconds that a line is read for");
    reader.secondsPerLine = *reading;
    setup.launch.guide = reader.secondsPerLine > 0;

    Player::Enter(setup);
    Campaign(goal, arguments.at("--saves"), visits == 1 ? kOnceADay : kThriceADay, reader).Play();
    Player::Quit();
    return Log::TakeErrors().empty();
}

const bool registered = Mode::Register(
    {"campaign",
     "A bot plays the voyage by the rules, and prints when it reaches each island",
     {{"--to", "The island to reach; the last one is played to its end", "80"},
      {"--saves", "A folder for the record on arrival at each island"},
      {"--visits", "Visits a day: 3, the first of 45 minutes, or 1", "3"},
      {"--guide", "Seconds to read each line of the tutorial, played by taps; 0: off", "0"}},
     [](const PlayerSetup& setup, const Mode::Arguments& arguments) {
         return PlayCampaign(setup, arguments);
     }});

}  // namespace
