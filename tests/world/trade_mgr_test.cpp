/*
 * Tests the trade orders from their making each day to the claim, together with the keyword
 * matching that picks crews. The fixture boots a game, gives it chosen captains and replaces the
 * rank table, so the number and star levels of the orders are known. An order goes from Free
 * through Working to Done; it needs a crew that meets its requirements to sail, and its claim
 * frees that crew. The saved cells in the user's TradeVo and the manager's Trade objects describe
 * the same orders, so tests that edit the cells call InitTrades to bring the two back in line.
 */
#include "world/trade/trade_mgr.h"

#include "base/clock.h"
#include "base/log.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "cards/ui/card_look.h"
#include "config/card_tables.h"
#include "config/world_tables.h"
#include "engine/draw/image.h"
#include "shell/tools.h"
#include "support/game_test.h"
#include "ui/ui_page.h"
#include "world/trade/keywords_match.h"

namespace {

/// A captain by country, manager type and stars, from the real collection.
struct Captain {
    int country;
    int type;
    // Written straight into the owned card's record, so a captain can have any star level without
    // being upgraded.
    int star;
};

/// A booted game on the first island of the trade routes, with the captains asked for and one
/// trade rank of the given orders per star level.
struct TradeRoutes : GameTest {
    // Captains first, ranks next, orders last: Regenerate has to run after the table is replaced,
    // or the orders would not follow the given condition. Each entry of condition is the number of
    // orders for one star level, starting at 1.
    TradeMgr& Enter(const std::vector<Captain>& captains, std::vector<float> condition = {2, 1},
                    int stage = TradeMgr::UnLockStage) {
        UserVo record;
        record.stage = stage;
        Boot(record);
        // Keeps two captains of the same country and type from landing on the same card: the
        // second moves on to the next matching row.
        std::set<int> taken;
        for (const Captain& captain : captains) {
            for (const CardCfg& row : CardCfgMgr::Instance().Dict()) {
                if (row.contry != captain.country || row.type != captain.type) continue;
                // Cards of quality 5 and above are passed over. If no row is left for a captain,
                // nothing is added and the later ids move up by one place.
                if (row.quality >= 5 || !taken.insert(row.ID).second) continue;
                Game::cardsMgr_->AddCard(row.ID, 1);
                for (const auto& vo : Game::user->OwnedCardVos()) {
                    if (vo->id == row.ID) vo->star = captain.star;
                }
                ids.push_back(row.ID);
                break;
            }
        }
        auto& ranks = TradeRankCfgMgr::Instance();
        ranks.Clear();
        // The rank's lists run in parallel, one entry per star level, so they all take their
        // length from condition.
        const std::vector<int> qualities(condition.size(), 0);
        ranks.Add({.ID = 1,
                   .condition = condition,
                   .quality = qualities,
                   .rewardMultiple = std::vector<float>(condition.size(), 1)});
        Regenerate();
        return *Game::tradeMgr;
    }

    /// Tomorrow's orders, today.
    static void Regenerate() {
        TradeVo& vo = Game::user->TradeVo();
        // A reset time of 0 is long past, so Init takes the day as over and draws new orders.
        vo.resetTimeStamp = 0;
        Game::tradeMgr->Init();
    }

    // Returns null when no order is free, so callers assert the result before using it.
    static std::shared_ptr<Trade> FirstFree() {
        for (const auto& trade : Game::tradeMgr->GetShowTrades()) {
            if (trade->GetStatus() == TradeStatus::Free) return trade;
        }
        return nullptr;
    }

    // Card ids in the order the captains were asked for, so ids[0] is the first captain as long as
    // each of them found a card.
    std::vector<int> ids;
};

}  // namespace

// A group is a first position, a run of neighbours and a last position that moves to the end. For
// pairs the run is empty, so {0, 3} comes three times. For four out of six the run has two
// members, which gives 10 groups, without {0, 1, 3, 4}. For three out of five the walk gives all
// 10 combinations.
TEST(KeywordsMatch, BuildsGroupsOfPositionsAsTheCrewFinderWalksThem) {
    using Groups = std::vector<std::vector<int>>;
    EXPECT_EQ(
        KeywordsMatch::ChooseGroupIndex(4, 2),
        (Groups{{0, 1}, {0, 2}, {0, 3}, {0, 2}, {0, 3}, {0, 3}, {1, 2}, {1, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(KeywordsMatch::ChooseGroupIndex(6, 4), (Groups{{0, 1, 2, 3},
                                                             {0, 1, 2, 4},
                                                             {0, 1, 2, 5},
                                                             {0, 2, 3, 4},
                                                             {0, 2, 3, 5},
                                                             {0, 3, 4, 5},
                                                             {1, 2, 3, 4},
                                                             {1, 2, 3, 5},
                                                             {1, 3, 4, 5},
                                                             {2, 3, 4, 5}}));
    EXPECT_EQ(KeywordsMatch::ChooseGroupIndex(5, 3).size(), 10u);
    // An order for one captain takes each alone, and too few captains give no group.
    EXPECT_EQ(KeywordsMatch::ChooseGroupIndex(3, 1), (Groups{{0}, {1}, {2}}));
    EXPECT_TRUE(KeywordsMatch::ChooseGroupIndex(2, 3).empty());
}

TEST_F(TradeRoutes, OneCaptainMeetsOneKeywordOfEachKind) {
    Enter({{2, 3, 8}, {1, 1, 5}});
    std::vector<std::shared_ptr<Card>> crew{Game::cardsMgr_->GetCardById(ids[0])};
    // The first captain is of country 2, type 3 and star 8. He answers all three keywords at once,
    // and star7 is a minimum that 8 meets.
    EXPECT_TRUE(KeywordsMatch::GetKeywordsMatch("country2;type3;star7", crew));
    // Each star requirement takes a captain of its own, as the dispatch counts them.
    EXPECT_FALSE(KeywordsMatch::GetKeywordsMatch("country2;type3;star7;star5", crew));
    EXPECT_FALSE(KeywordsMatch::GetKeywordsMatch("star5;star5", crew));
    // Whatever order the stars are written in, the stronger captain takes the higher.
    crew.push_back(Game::cardsMgr_->GetCardById(ids[1]));
    // The crew now has stars 8 and 5: the 8 takes star7 and the 5 takes star5. Were the 8 spent on
    // star5, nobody would be left for star7. A third star keyword fails for want of a third
    // captain.
    EXPECT_TRUE(KeywordsMatch::GetKeywordsMatch("star5;star7", crew));
    EXPECT_FALSE(KeywordsMatch::GetKeywordsMatch("star5;star7;star1", crew));
    // Of the two star keywords a single captain answers one, and country1 does not fit this
    // captain of country 2, so the degree is 1.
    EXPECT_EQ(KeywordsMatch::CalcMatchDegree("star7;star5;country1", *crew[0]), 1);
}

TEST_F(TradeRoutes, TheWeakestCrewIsTheFirstOfTheLeastStarsAmongThoseThatMeetTheKeywords) {
    Enter(
        {{1, 1, 6}, {2, 3, 8}, {1, 2, 4}, {3, 3, 4}, {2, 1, 10}, {3, 2, 5}, {1, 3, 4}, {2, 2, 7}});
    std::vector<std::shared_ptr<Card>> pool;
    for (int id : ids) pool.push_back(Game::cardsMgr_->GetCardById(id));
    // What the crew finder must give: every group walked, the matching ones sorted by stars.
    const auto plainly = [&](const std::string& keywords, int cardNum) {
        std::vector<std::vector<std::shared_ptr<Card>>> crews;
        for (auto& group : KeywordsMatch::ChooseGroup(pool, cardNum)) {
            if (KeywordsMatch::GetKeywordsMatch(keywords, group)) crews.push_back(group);
        }
        // The sort must be stable: crews of equal stars stay in the order they were walked, so the
        // front one is the first of the weakest.
        std::ranges::stable_sort(crews, {}, &Global::GetAccumStar);
        return crews.empty() ? std::vector<std::shared_ptr<Card>>{} : crews.front();
    };
    const auto idsOf = [](const std::vector<std::shared_ptr<Card>>& crew) {
        std::vector<int> crewIds;
        for (const auto& card : crew) crewIds.push_back(card->GetId());
        return crewIds;
    };
    const char* const keywordSets[] = {
        "country1;type2;star4",       "country2;country2;type3;star7;star5",
        "type3;type3;star4;star4",    "country3;type1;star9",
        "star5;star5;star5",          "country1;country1;country1;type3;star4;star4",
        "country2;type1;star10;star6"};
    int found = 0;
    for (const char* keywords : keywordSets) {
        for (int cardNum = 1; cardNum <= 4; ++cardNum) {
            SCOPED_TRACE(std::string(keywords) + " x" + std::to_string(cardNum));
            const auto expected = plainly(keywords, cardNum);
            // Compares card ids in order, so a different crew with the same stars fails too.
            EXPECT_EQ(idsOf(KeywordsMatch::FindWeakestGroup(KeywordsMatch::Parse(keywords), pool,
                                                            cardNum)),
                      idsOf(expected));
            found += !expected.empty();
        }
    }
    // The sets hold both crews that can be found and some that cannot.
    EXPECT_GT(found, 8);
    EXPECT_LT(found, 28);
}

TEST_F(TradeRoutes, TheFirstDayBringsTheRanksOrdersUntilMidnight) {
    // Three orders of one star, two of two stars and one more for the half make six; the 0 adds
    // none. The level of that sixth order is not fixed, so the check below asks just for at least
    // 1.
    TradeMgr& trade = Enter({{1, 1, 3}}, {3, 2.5f, 0});
    const TradeVo& vo = Game::user->TradeVo();
    // The next midnight: at second 100000 of a clock with 86400-second days this is 100000 - 13600
    // + 86400 = 172800. At midnight itself it is a full day ahead.
    EXPECT_EQ(vo.resetTimeStamp,
              Clock::NowSeconds() - Clock::NowSeconds() % Clock::kDay + Clock::kDay);
    EXPECT_TRUE(vo.isNewData);
    ASSERT_EQ(vo.cellVos.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vo.cellVos[i]->star, 1);
    EXPECT_EQ(vo.cellVos[3]->star, 2);
    EXPECT_EQ(vo.cellVos[4]->star, 2);
    EXPECT_GE(vo.cellVos[5]->star, 1);
    for (const auto& cell : vo.cellVos) {
        const TradeCfg& row = *TradeCfgMgr::Instance().GetDataByID(cell->id);
        // What holds for each order: one manager type fewer than countries, as many stars as the
        // row fixes, stars from high to low, and no row used twice in a day.
        EXPECT_EQ(cell->managerTypes.size(), row.country.size() - 1);
        EXPECT_EQ(cell->stars.size(), row.starFix.size());
        EXPECT_TRUE(std::ranges::is_sorted(cell->stars, std::greater{}));
        EXPECT_EQ(std::ranges::count(vo.cellVos, cell->id, [](const auto& c) { return c->id; }), 1);
    }
    EXPECT_TRUE(trade.IsShowRedPoint());
    // Marks the new orders as seen, which puts out the red point while nothing else calls for it.
    trade.NewDataStatusChange();
    EXPECT_FALSE(trade.IsShowRedPoint());
}

TEST_F(TradeRoutes, AFractionOnTheFirstLevelNeverStepsBelowOneStar) {
    Enter({{1, 1, 3}}, {1.5f});
    // The half order may fall differently from day to day, so one day would prove little. With a
    // single level there is nothing below to step down to.
    for (int day = 0; day < 6; ++day) {
        Regenerate();
        for (const auto& cell : Game::user->TradeVo().cellVos) EXPECT_EQ(cell->star, 1);
    }
}

TEST_F(TradeRoutes, ADayWithMoreOrdersThanRowsHasAsManyAsThereAre) {
    // The rank asks for 400 orders, but a row serves one order a day, so the rows run out first.
    // The check for more than 0 keeps two empty lists from passing as equal.
    Enter({{1, 1, 3}}, {400});
    EXPECT_EQ(Game::user->TradeVo().cellVos.size(), Game::tradeMgr->Trades().size());
    EXPECT_GT(Game::user->TradeVo().cellVos.size(), 0u);
}

TEST_F(TradeRoutes, DispatchWaitsForEveryRequirementAndTheClaimFreesTheCrew) {
    TradeMgr& trade = Enter({{1, 1, 5}, {2, 2, 5}, {3, 3, 5}, {1, 2, 5}, {2, 3, 5}, {3, 1, 5}});
    const std::shared_ptr<Trade> order = FirstFree();
    ASSERT_TRUE(order);
    // No crew has been chosen yet, so the order must refuse to sail.
    EXPECT_FALSE(order->Dispatch());
    // Both returns the crew and leaves it selected on the order, which is why Dispatch needs no
    // further step.
    const auto crew = order->AutoSelectCards();
    ASSERT_FALSE(crew.empty());
    EXPECT_TRUE(order->IsRequirementMet());
    ASSERT_TRUE(order->Dispatch());
    EXPECT_EQ(order->GetStatus(), TradeStatus::Working);
    EXPECT_EQ(order->CountDonw(), TradeMgr::GetDuration(0));
    EXPECT_FALSE(order->Dispatch());
    for (const auto& card : crew) EXPECT_TRUE(trade.IsCardWork(card->GetId()));

    // The trip lasts about 900 seconds: 450 bring it to half, and the 452 that follow carry it
    // just past the end.
    Play(450);
    EXPECT_NEAR(order->GetProgress(), 0.5, 0.01);
    EXPECT_FALSE(order->ClaimReward());
    Play(452);
    ASSERT_EQ(order->GetStatus(), TradeStatus::Done);
    EXPECT_TRUE(trade.IsShowRedPoint());
    const size_t orders = trade.GetShowTrades().size();
    // The selection is dropped before the claim, so the crew must be freed from what the order
    // itself remembers.
    trade.ClearSelects();
    ASSERT_TRUE(order->ClaimReward());
    EXPECT_EQ(trade.GetShowTrades().size(), orders - 1);
    EXPECT_EQ(Game::user->TradeVo().completedCount, 1);
    for (const auto& card : crew) EXPECT_FALSE(trade.IsCardWork(card->GetId()));
}

TEST_F(TradeRoutes, TheRequirementsCountCaptainsAsTheDispatchDialogTicksThem) {
    Enter({{1, 1, 6}, {2, 1, 10}, {1, 2, 4}});
    const std::shared_ptr<Trade> order = FirstFree();
    ASSERT_TRUE(order);
    // A reference, so the stars set next are the order's own requirements. They are fixed at 9 and
    // 5 to suit the captains' 6, 10 and 4.
    TradeCellVo& cell = order->GetCellVo();
    cell.stars = {9, 5};
    order->AddCard(ids[0]);
    order->AddCard(ids[1]);
    // The captain of 10 takes the 9 and the one of 6 takes the 5, though they were added the other
    // way round.
    EXPECT_TRUE(order->IsStarOk(0));
    EXPECT_TRUE(order->IsStarOk(1));
    order->Clear();
    order->AddCard(ids[0]);
    order->AddCard(ids[2]);
    // With stars 6 and 4 nobody reaches 9, yet the 6 still counts for the 5: one unmet requirement
    // does not spoil the next.
    EXPECT_FALSE(order->IsStarOk(0));
    EXPECT_TRUE(order->IsStarOk(1));
    // A full crew takes no more.
    const int cardNum = order->GetDataCfg().cardNum;
    // Offers all the captains again, two of whom are already aboard. The crew must end at exactly
    // cardNum.
    for (int id : ids) order->AddCard(id);
    EXPECT_EQ(int(order->GetSelectCardIds().size()), cardNum);
}

TEST_F(TradeRoutes, MidnightDropsTheFreeOrdersAndKeepsThoseAtSea) {
    TradeMgr& trade = Enter({{1, 1, 5}, {2, 2, 5}, {3, 3, 5}, {1, 2, 5}, {2, 3, 5}, {3, 1, 5}});
    const std::shared_ptr<Trade> order = FirstFree();
    ASSERT_TRUE(order);
    ASSERT_FALSE(order->AutoSelectCards().empty());
    ASSERT_TRUE(order->Dispatch());
    // Kept to compare identity: the cell that survives midnight has to be the same object, not a
    // new one with equal contents.
    const TradeCellVo* atSea = &order->GetCellVo();
    // As if three extra orders had been taken today, to show that midnight sets the count back to
    // 0.
    Game::user->TradeVo().addExtraCount = 3;
    const int64_t untilMidnight = Clock::kDay - Clock::NowSeconds() % Clock::kDay;
    Away(double(untilMidnight) + 1);
    Play(2);
    const auto& cells = Game::user->TradeVo().cellVos;
    EXPECT_EQ(cells.front().get(), atSea);
    EXPECT_EQ(Game::user->TradeVo().addExtraCount, 0);
    // One order kept from yesterday, at the front, and three new ones from the rank's 2 + 1. The
    // free orders of yesterday are gone.
    EXPECT_EQ(cells.size(), 1u + 3u);
    // An order that sailed before midnight under an open dialog cannot sail again.
    EXPECT_FALSE(order->Dispatch());
    EXPECT_EQ(trade.Trades().size(), cells.size());
}

TEST_F(TradeRoutes, AnOrderWhoseRowHasGoneIsDroppedAtTheStart) {
    TradeMgr& trade = Enter({{1, 1, 5}});
    TradeVo& vo = Game::user->TradeVo();
    auto gone = std::make_shared<TradeCellVo>();
    // An id without a row in the trade table. InitTrades must take the cell out of the saved data
    // as well, or cells and trades would no longer pair up.
    gone->id = 999999;
    vo.cellVos.push_back(gone);
    trade.InitTrades();
    EXPECT_EQ(std::ranges::count(vo.cellVos, gone), 0);
    EXPECT_EQ(vo.cellVos.size(), trade.Trades().size());
}

TEST_F(TradeRoutes, AnExtraOrderOfARankWithOneLevelKeepsThatLevel) {
    TradeMgr& trade = Enter({{1, 1, 5}}, {2});
    const size_t before = Game::user->TradeVo().cellVos.size();
    // The two calls ask for extra orders with opposite flags. With a single level in the rank both
    // can give just one star, and so can the low and high ends of the star info.
    ASSERT_TRUE(trade.AddExtraTrade(true, false, -1));
    ASSERT_TRUE(trade.AddExtraTrade(false, true, -1));
    const auto& cells = Game::user->TradeVo().cellVos;
    ASSERT_EQ(cells.size(), before + 2);
    EXPECT_EQ(cells.back()->star, 1);
    EXPECT_TRUE(cells.back()->isNew);
    EXPECT_EQ(trade.GetRemainExtraCount(), TradeMgr::DailyExtraCount - 2);
    const TradeMgr::ExtraStarInfo info = trade.GetExtraStarInfo();
    EXPECT_EQ(info.low, (std::vector<int>{1, 1}));
    EXPECT_EQ(info.high, (std::vector<int>{1, 1}));
}

TEST_F(TradeRoutes, AnExtraOrderForDiamondsIsPaidOnlyWhenOneIsMade) {
    TradeMgr& trade = Enter({{1, 1, 5}}, {2, 1}, TradeMgr::AddMoreUnLockLevel);
    // A reference to the live list, so its size and last cell follow each purchase below.
    const auto& cells = Game::user->TradeVo().cellVos;
    const size_t before = cells.size();
    // One diamond short of the price: the purchase fails and no order is added.
    Game::user->SetAdCounter(TradeMgr::AddMoreSpendDiamond - 1);
    EXPECT_FALSE(trade.BuyExtraTrade(TradeMgr::ExtraPayment::Diamonds));
    EXPECT_EQ(cells.size(), before);

    // Money for a hundred orders, so that the daily limit, not the balance, ends the loop below.
    Game::user->SetAdCounter(100 * TradeMgr::AddMoreSpendDiamond);
    ASSERT_TRUE(trade.BuyExtraTrade(TradeMgr::ExtraPayment::Diamonds));
    EXPECT_EQ(cells.back()->star, 2) << "the upper level";
    EXPECT_TRUE(trade.BuyExtraTrade(TradeMgr::ExtraPayment::Advert));
    EXPECT_EQ(cells.back()->star, 1) << "the lower level";
    EXPECT_EQ(Game::user->AdCounter(), 99 * TradeMgr::AddMoreSpendDiamond) << "an advert is free";
    // Two extra orders are already taken, one for diamonds and one for an advert, so this buys
    // four more before it is refused.
    while (trade.BuyExtraTrade(TradeMgr::ExtraPayment::Diamonds)) {
    }
    EXPECT_EQ(cells.size(), before + TradeMgr::DailyExtraCount) << "six a day";
    // Of the six extra orders five were paid in diamonds, so 100 - 6 + 1 = 95 prices are left.
    EXPECT_EQ(Game::user->AdCounter(),
              (100 - TradeMgr::DailyExtraCount + 1) * TradeMgr::AddMoreSpendDiamond);
}

TEST_F(TradeRoutes, NoExtraOrderBeforeTheTwentyThirdIsland) {
    TradeMgr& trade = Enter({{1, 1, 5}}, {2, 1}, TradeMgr::AddMoreUnLockLevel - 1);
    // The balance is exactly one price, so the island alone can be the reason for the refusal.
    Game::user->SetAdCounter(TradeMgr::AddMoreSpendDiamond);
    EXPECT_FALSE(trade.BuyExtraTrade(TradeMgr::ExtraPayment::Diamonds));
    EXPECT_FALSE(trade.BuyExtraTrade(TradeMgr::ExtraPayment::Advert));
    EXPECT_EQ(Game::user->AdCounter(), TradeMgr::AddMoreSpendDiamond);
}

TEST_F(TradeRoutes, AQuickDispatchFillsFreeOrdersButLeavesACrewBeingChosenByHand) {
    TradeMgr& trade = Enter({{1, 1, 5}, {2, 2, 5}, {3, 3, 5}, {1, 2, 5}, {2, 3, 5}, {3, 1, 5}});
    const std::shared_ptr<Trade> order = FirstFree();
    ASSERT_TRUE(order);
    order->AddCard(ids[0]);
    // With the dialog open, an order that has a captain chosen by hand keeps just that captain.
    // Once it is closed the quick dispatch may fill the free orders.
    trade.isDispatchDialogOpen = true;
    trade.QuickDispatchSelectCards();
    EXPECT_EQ(order->GetSelectCardIds(), std::vector<int>{ids[0]});

    trade.isDispatchDialogOpen = false;
    trade.QuickDispatchSelectCards();
    // A copy of the list, taken before QuickDispatch so that the same orders can be checked after
    // they have sailed.
    const auto filled = trade.GetQuickDispatchTrades();
    ASSERT_FALSE(filled.empty());
    // No captain is chosen twice.
    std::set<int> chosen;
    for (const auto& filledOrder : filled) {
        // insert reports false for an id already in the set, which would mean a captain serving in
        // two crews.
        for (int id : filledOrder->GetSelectCardIds()) EXPECT_TRUE(chosen.insert(id).second);
    }
    trade.QuickDispatch();
    for (const auto& filledOrder : filled)
        EXPECT_EQ(filledOrder->GetStatus(), TradeStatus::Working);
}

TEST_F(TradeRoutes, ChooseForMePicksOnlyCrewsThatTheDispatchTakes) {
    // Five captains of one country: a crew of three meets an order of stars 5, 3 and 1 only with
    // the 3-star among them, however cheap the 1-star pair looks.
    TradeMgr& trade = Enter({{1, 1, 5}, {1, 2, 1}, {1, 3, 1}, {1, 2, 3}, {1, 3, 2}});
    const TradeCfg* row = nullptr;
    for (const TradeCfg& candidate : TradeCfgMgr::Instance().Dict()) {
        // Needs a row for three captains that asks for country 1 twice, so all five captains fit
        // by country and the stars decide. If several rows fit, the last one is used.
        if (candidate.cardNum == 3 && candidate.country == std::vector<int>{1, 1}) row = &candidate;
    }
    ASSERT_TRUE(row);
    // Leaves the manager with one order that has the given stars. The keywords have to say the
    // same as the cell's fields: {5, 3, 1} gives "country1;country1;type1;star5;star3;star1".
    const auto orderOf = [&](std::vector<int> stars) {
        auto cell = std::make_shared<TradeCellVo>();
        cell->id = row->ID;
        cell->managerTypes = {1};
        cell->stars = std::move(stars);
        cell->keywords = "country1;country1;type1";
        for (int star : cell->stars) cell->keywords += ";star" + std::to_string(star);
        // Walks a copy, because RemoveTrade changes the list being gone through.
        for (const auto& old : std::vector(trade.Trades())) trade.RemoveTrade(*old);
        Game::user->TradeVo().cellVos.push_back(cell);
        trade.InitTrades();
        return trade.GetTrade(*cell);
    };
    // Whether any three of the captains pass the dispatch's own check.
    const auto anyCrewSails = [&](Trade& order) {
        for (const auto& group : KeywordsMatch::ChooseGroup(ids, 3)) {
            // Empties the crew before each group, since a full order takes no more captains and
            // would keep the previous three.
            order.Clear();
            for (int id : group) order.AddCard(id);
            if (order.IsRequirementMet()) return true;
        }
        return false;
    };
    // The captains have stars 5, 3, 2, 1 and 1. The first three sets can be met; {5, 5, 1} lacks a
    // second 5, and {4, 4, 4} finds one captain of 4 or more.
    const std::vector<int> starSets[] = {{5, 3, 1}, {5, 2, 1}, {5, 3, 2}, {5, 5, 1}, {4, 4, 4}};
    for (const auto& stars : starSets) {
        SCOPED_TRACE(testing::PrintToString(stars));
        const std::shared_ptr<Trade> order = orderOf(stars);
        ASSERT_TRUE(order);
        const bool possible = anyCrewSails(*order);
        const auto crew = order->AutoSelectCards();
        // Checked both ways: a crew must be found when one can sail, and none offered when none
        // can.
        EXPECT_EQ(!crew.empty(), possible);
        if (!crew.empty()) {
            EXPECT_TRUE(order->IsRequirementMet());
        }
    }
    // Send all counts the crews that really sailed: none of one whose order went meanwhile.
    for (const bool orderGoes : {false, true}) {
        // Also removes the order that sailed in the first pass. Its captains have to be free
        // again, or the second pass could not fill a crew.
        const std::shared_ptr<Trade> order = orderOf({5, 3, 1});
        trade.QuickDispatchSelectCards();
        ASSERT_EQ(trade.GetQuickDispatchTrades().size(), 1u);
        if (orderGoes) trade.RemoveTrade(*order);
        EXPECT_EQ(trade.QuickDispatch(), orderGoes ? 0 : 1);
    }
}

TEST_F(TradeRoutes, EachCountryAskedForShowsItsOwnFlag) {
    TradeMgr& trade = Enter({{1, 1, 5}, {2, 2, 5}, {3, 3, 5}});
    const TradeCfg* row = nullptr;
    for (const TradeCfg& candidate : TradeCfgMgr::Instance().Dict()) {
        const auto& countries = candidate.country;
        // Country 1 is kept out of the row, so its flag showing up in either place fails the test.
        // Two countries or more are needed to tell the places apart.
        if (countries.size() >= 2 && std::ranges::count(countries, 1) == 0) row = &candidate;
    }
    ASSERT_TRUE(row);
    auto cell = std::make_shared<TradeCellVo>();
    cell->id = row->ID;
    // The cell needs no keywords here, as no crew is chosen and just the dialog's pictures are
    // looked at.
    cell->stars = {1};
    Game::user->TradeVo().cellVos.push_back(cell);
    trade.InitTrades();
    UIPage::ShowPage("TradeDispatchDialog", trade.GetTrade(*cell));
    // Gives the dialog a second to open and fill in its images before they are read.
    Play(1);
    const Node* dialog = UIPage::FindPage("TradeDispatchDialog")->GetNode();
    for (size_t i = 0; i < row->country.size(); ++i) {
        SCOPED_TRACE(i);
        const Node* place = dialog->Find("country" + std::to_string(i));
        ASSERT_TRUE(place);
        // Only the asked country's flag is to be seen, on the place's own sand panel.
        std::vector<const Sprite*> shown;
        for (const Image* image : place->GetAllInChildren<Image>()) {
            shown.push_back(image->ShownSprite());
        }
        for (int country = 1; country <= 3; ++country) {
            const bool asked = country == row->country[i];
            // If place 0 asks for country 2, flag 2 must be shown exactly once there and flags 1
            // and 3 not at all.
            EXPECT_EQ(std::ranges::count(shown, CardLook::Flag(Contry{country})), asked ? 1 : 0)
                << "country " << country;
        }
    }
}
