/*
 * Runs the ticket exchange through its whole life: days of tasks that earn tickets, days of
 * shopping alone, a pause, and the next activity. The tests boot on an island with a prepared
 * record, finish lines by writing their progress, and claim or buy through the manager and its
 * goods. Time is moved by going away until shortly after a saved end and then playing a little, so
 * that the running game itself makes the change. Tickets belong to the player and pass from one
 * activity to the next, while lines and purchases belong to a single activity.
 */
#include "activities/exchange/activity_exchange_mgr.h"
#include "activities/exchange/activity_exchange_vo.h"
#include "base/clock.h"
#include "config/activity_tables.h"
#include "islands/task/task.h"
#include "rewards/bag/bag_mgr.h"
#include "support/game_test.h"

namespace {

constexpr int64_t kDay = Clock::kDay;
// The tables' exchange: the window that holds at the start opened a day and a half earlier, for
// five days of tasks and two of shopping. Lines 1 to 3 open on island 8, line 4 on island 15.
constexpr int64_t kOpened = 1'799'064'000 - kDay - kDay / 2;
constexpr int kRecruitLine = 1;  // three steps of 12 tickets
constexpr int kIslandLine = 4;
constexpr int kRumGood = 102;      // two hours of rum for 12 tickets
constexpr int kDiamondGood = 101;  // 50 diamonds for 10 tickets, five times

class Exchange : public GameTest {
protected:
    void BootAt(int stage, ActivityExchangeVo exchange = {}, int diamond = 1000) {
        UserVo record;
        record.stage = stage;
        record.diamond = diamond;
        record.activityExchangeVo = std::move(exchange);
        Boot(record);
    }
    static ActivityExchangeMgr& Mgr() { return *Game::activityExchangeMgr; }
    static ActivityExchangeVo& Vo() { return Game::user->ActivityExchangeVo(); }
    static int Diamonds() { return Game::user->Data().diamond; }
    static double RumHours() {
        return Game::bagMgr->GetSinglePropByType(PropType::Rum2Hour)->Count();
    }
    static std::vector<int> Lines() {
        std::vector<int> lines;
        // Gathers the lines now running; a line whose last step was claimed is missing here but
        // stays in the saved record.
        for (const auto& [order, task] : Mgr().DictTasks()) lines.push_back(order);
        return lines;
    }
    static void Finish(int line) {
        const auto& task = Mgr().DictTasks().at(line);
        // No event is emitted, as the red point and the claim look at the progress when they are
        // asked.
        task->DataVo()->progress = task->GetTarget();
    }
    static const ActivityExchangeShopData& Good(int id) {
        for (const auto& good : Mgr().ShopDatas()) {
            if (good.DataCfg().ID == id) return good;
        }
        // There is no entry to refer to, so a wrong id ends the test at once.
        throw std::runtime_error("no such good");
    }
};

TEST_F(Exchange, RunsFromItsRowsStartForItsOwnDaysAndAddsLinesAsIslandsAreReached) {
    BootAt(14);
    ASSERT_EQ(Mgr().GetActivityState(), ActivityState::Ongoing);
    const ActivityExchangeCfg& row = *Mgr().GetDataCfg();
    EXPECT_EQ(row.startTime, kOpened);
    // The row lets players join for the task days only; the activity lasts its days regardless.
    EXPECT_EQ(row.endTime, kOpened + 5 * kDay);
    // Both ends are counted from the row's start and not from the moment of joining. Booting a day
    // and a half in leaves three and a half days of tasks.
    EXPECT_EQ(Vo().taskEndTime, kOpened + 5 * kDay);
    EXPECT_EQ(Vo().endTime, kOpened + 7 * kDay);
    EXPECT_EQ(Lines(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Mgr().ShopDatas().size(), 8u);

    const auto recruit = Mgr().DictTasks().at(kRecruitLine);
    Game::user->GotoNextStage();
    EXPECT_EQ(Lines(), (std::vector<int>{1, 2, 3, 4}));
    // Compares the task objects themselves, so a line rebuilt with equal values would not pass.
    EXPECT_EQ(Mgr().DictTasks().at(kRecruitLine), recruit) << "a running line is kept";
    EXPECT_EQ(Mgr().ShopDatas().size(), 8u);
    EXPECT_EQ(Mgr().DictTasks().at(kIslandLine)->GetTaskReward().front().propNum, 12);
}

TEST_F(Exchange, PaysTheFirstRowsTicketsForEveryStepOfALineUntilItIsDone) {
    BootAt(14);
    EXPECT_FALSE(Mgr().IsShowRedPoint());
    // Null comes back both for a refused claim and for the last step of a line, so the ticket
    // count has to tell the two apart.
    EXPECT_EQ(Mgr().ClaimTask(kRecruitLine), nullptr) << "an unfinished task pays nothing";
    for (int step = 1; step <= 3; ++step) {
        Finish(kRecruitLine);
        EXPECT_TRUE(Mgr().IsShowRedPoint());
        const auto next = Mgr().ClaimTask(kRecruitLine);
        // The first row's 12 tickets are paid at each step: 12, 24, then 36.
        EXPECT_EQ(Mgr().TicketCount(), 12 * step);
        EXPECT_EQ(next == nullptr, step == 3) << "step " << step;
        if (next) {
            EXPECT_FALSE(next->IsFinished()) << "the next step starts from nothing";
        }
    }
    EXPECT_EQ(Lines(), (std::vector<int>{2, 3}));
    // A done line stays done when the activity is looked at again.
    Game::user->GotoNextStage();
    EXPECT_EQ(Lines(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Vo().tasks.Find(kRecruitLine)->get()->taskLineProgress, 3);
}

TEST_F(Exchange, BuysWithTicketsOrMakesUpTheMissingOnesWithDiamonds) {
    ActivityExchangeVo exchange;
    exchange.ticketCount = 5;
    BootAt(14, exchange, 1000);
    const ActivityExchangeShopData& rum = Good(kRumGood);
    // The price is 12 and only 5 are there; a refused purchase must leave the 5 untouched.
    EXPECT_FALSE(rum.BuyWithTickets());
    EXPECT_EQ(Mgr().TicketCount(), 5);
    EXPECT_EQ(rum.MissingTickets(), 7);
    // Seven missing tickets at 30 diamonds each.
    EXPECT_EQ(rum.MissingDiamonds(), 210);
    EXPECT_EQ(ActivityExchangeShopData::MissingTicketsText(7, 210),
              "You need 7 more tickets for this good. Buy them for 210 diamonds?");

    const double rumHours = RumHours();
    ASSERT_TRUE(rum.BuyWithDiamonds());
    // The 5 tickets are used up first and the diamonds cover just the rest: 1000 - 210 = 790.
    EXPECT_EQ(Diamonds(), 790);
    EXPECT_EQ(Mgr().TicketCount(), 0);
    EXPECT_EQ(rum.GetLimitDesc(), "1/4");
    EXPECT_EQ(RumHours(), rumHours + 2);

    // Tickets pay in full, up to the good's limit.
    Mgr().SetTicketCount(100);
    const ActivityExchangeShopData& diamonds = Good(kDiamondGood);
    // Five purchases at 10 tickets take 50 of the 100 and reach the limit, so tickets are not what
    // stops the sixth.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(diamonds.BuyWithTickets());
    EXPECT_FALSE(diamonds.IsCanBuyPropItem());
    EXPECT_EQ(diamonds.GetCanBuyCount(), 0);
    // A good at its limit is sold neither for tickets nor for diamonds, whoever asks.
    EXPECT_FALSE(diamonds.BuyWithTickets());
    Mgr().SetTicketCount(0);
    // Without tickets the good would cost 10 * 30 = 300 diamonds, and 1040 are there, so only the
    // limit can refuse it.
    EXPECT_FALSE(diamonds.BuyWithDiamonds());
    Mgr().SetTicketCount(50);
    EXPECT_EQ(diamonds.GetLimitDesc(), "5/5");
    EXPECT_EQ(Mgr().TicketCount(), 50);
    // Five times 50 diamonds came in, and the refused purchases neither took nor gave any.
    EXPECT_EQ(Diamonds(), 790 + 250);
}

TEST_F(Exchange, ABoughtGoodOutlastsAKillStraightAfter) {
    EarlierRun([this] {
        ActivityExchangeVo exchange;
        exchange.ticketCount = 25;
        BootAt(14, exchange, 1000);
        Game::user->Save();  // as play does, so that only the purchase's own save can keep it
        ASSERT_TRUE(Good(kDiamondGood).BuyWithTickets());
        ASSERT_TRUE(Good(kDiamondGood).BuyWithTickets());
        KillNow();
    });
    Boot();
    // Two purchases at 10 tickets out of 25. Tickets, diamonds and the count of the good are all
    // checked, since a save that kept only some of them would give goods away or lose them.
    EXPECT_EQ(Mgr().TicketCount(), 5);
    EXPECT_EQ(Diamonds(), 1000 + 2 * 50);
    EXPECT_EQ(Good(kDiamondGood).GetLimitDesc(), "2/5");
}

TEST_F(Exchange, SellsTicketsForThirtyDiamondsEach) {
    BootAt(14, {}, 30);
    // Neither a count that would pay diamonds out nor one whose price would overflow is sold.
    for (const int count : {10, 0, -1, std::numeric_limits<int>::max() / 10}) {
        // Ten tickets would cost 300 diamonds, -1 would cost -30, and the largest count,
        // 214748364, would cost over six billion, more than an int holds.
        EXPECT_FALSE(Mgr().BuyTickets(count)) << count;
        EXPECT_EQ(Diamonds(), 30) << count;
        EXPECT_EQ(Mgr().TicketCount(), 0) << count;
    }
    // A purse that holds exactly the price is enough.
    ASSERT_TRUE(Mgr().BuyTickets(1));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Mgr().TicketCount(), 1);
}

TEST_F(Exchange, DropsUnfinishedTasksForTheShopDaysAndKeepsTicketsForTheNextActivity) {
    BootAt(14);
    Finish(2);
    // Going away by the difference to now lands ten seconds past the end, and the play after it
    // gives the game time to notice.
    Away(double(Vo().taskEndTime - Clock::NowSeconds() + 10));
    Play(1.5);
    ASSERT_EQ(Mgr().GetActivityState(), ActivityState::Rewarded);
    EXPECT_TRUE(Mgr().DictTasks().at(kRecruitLine)->IsDiscard());
    EXPECT_TRUE(Vo().discardTaskTag);
    // What was finished in time is still paid, but the line's next step earns nothing more.
    ASSERT_TRUE(Mgr().IsShowRedPoint());
    const auto next = Mgr().ClaimTask(2);
    EXPECT_EQ(Mgr().TicketCount(), 10);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsDiscard());

    const int64_t end = Vo().endTime;
    Away(double(end - Clock::NowSeconds() + 10));
    Play(1.5);
    // Between two activities there is no state and no task, but the tickets stay.
    EXPECT_EQ(Mgr().GetActivityState(), ActivityState::None);
    EXPECT_TRUE(Mgr().DictTasks().empty());
    EXPECT_EQ(Mgr().TicketCount(), 10);
    // The next one starts on time, with no new island or start of the game to wake it.
    Away(double(end + 7 * kDay - Clock::NowSeconds() + 10));
    Play(1.5);
    ASSERT_EQ(Mgr().GetActivityState(), ActivityState::Ongoing);
    // The next window opens seven days after this end and has five days of tasks, which makes
    // twelve.
    EXPECT_EQ(Vo().taskEndTime, end + 12 * kDay);
    EXPECT_EQ(Lines(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Mgr().TicketCount(), 10);
    // The mark of dropped tasks belongs to the old activity; the new one starts without it, and
    // with its lines running again.
    EXPECT_FALSE(Vo().discardTaskTag);
}

TEST_F(Exchange, AnActivityThatTheTablesLackRestsWithItsRecordUntilItsRowReturns) {
    ActivityExchangeVo exchange;
    exchange.id = "withdrawn";
    exchange.taskEndTime = kStartTime + kDay;
    // Both ends are still ahead, so the record must be kept; the test after this one has the same
    // purchases with an end already past.
    exchange.endTime = kStartTime + 3 * kDay;
    exchange.ticketCount = 40;
    exchange.shopBuyRecord.Add(kRumGood, 4);
    auto line = std::make_shared<TaskVo>();
    line->taskLineIndex = kRecruitLine;
    line->taskLineProgress = 1;
    line->target = TaskVo::kUnsetTarget;
    exchange.tasks.Add(kRecruitLine, line);
    EarlierRun([&] {
        BootAt(14, exchange);
        EXPECT_FALSE(Mgr().HasActivity()) << "it rests without its row";
        // Lets the game's own updates run over the resting record, so that they too are shown to
        // leave it alone before it is saved.
        Play(2);
        Game::user->Save();
    });

    ReturnRunningRow<ActivityExchangeCfgMgr>("withdrawn");
    Boot();
    ASSERT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(Vo().id, "withdrawn");
    // The purchases come back too, or the player could buy up to the limit a second time.
    EXPECT_EQ(Good(kRumGood).GetAlreadyBuyCount(), 4);
    EXPECT_EQ(Mgr().TicketCount(), 40);
    ASSERT_TRUE(Mgr().DictTasks().contains(kRecruitLine));
    // One claimed step was saved, and the line goes on from there and not from its beginning.
    EXPECT_EQ(Mgr().DictTasks().at(kRecruitLine)->DataVo()->taskLineProgress, 1);
}

TEST_F(Exchange, EndsASavedActivityThatTheTablesLackOnceItsEndHasPassed) {
    ActivityExchangeVo exchange;
    exchange.id = "exchange_gone";
    exchange.taskEndTime = kStartTime - 3 * kDay;
    exchange.endTime = kStartTime - 1;
    exchange.ticketCount = 40;
    exchange.shopBuyRecord.Add(kRumGood, 4);
    BootAt(14, exchange);
    // The ended record makes way for the activity the tables hold now, which takes its dates from
    // its own row.
    EXPECT_EQ(Vo().id, Mgr().GetDataCfg()->id);
    EXPECT_EQ(Vo().endTime, kOpened + 7 * kDay);
    // The four purchases went with the old activity, while the 40 tickets are carried over.
    EXPECT_EQ(Good(kRumGood).GetAlreadyBuyCount(), 0);
    EXPECT_EQ(Mgr().TicketCount(), 40);
}

TEST_F(Exchange, WaitsForItsIsland) {
    // One island short of the eighth, where the first lines open; reaching it is enough, with no
    // new boot.
    BootAt(7);
    EXPECT_FALSE(Mgr().HasActivity());
    Game::user->GotoNextStage();
    EXPECT_TRUE(Mgr().HasActivity());
}

}  // namespace
