/*
 * Checks the packs that sell by day, week and month, from the cells saved in the user's record to
 * the models that the manager keeps over them. Each test boots a game from a prepared record and
 * compares the ids on both sides in order, so a cell and its model must stand at the same place.
 * Purchases either go straight to a model's BuySuccess or run through the store page, whose
 * confirm button is pressed in code.
 */
#include <map>

#include "base/clock.h"
#include "base/numbers.h"
#include "cards/card_vo.h"
#include "config/shop_tables.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shop/packs/pack_period_mgr.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

using Holdings = std::map<std::pair<PropType, int>, double>;

// Takes a snapshot of the player's goods, with diamonds under parameter 0 and bag props under
// their own type and parameter. Two snapshots are equal only if every key and count agrees, so an
// extra good fails a comparison as surely as a missing one.
Holdings Held() {
    Holdings held{{{PropType::Diamond, 0}, double(Game::user->Data().diamond)}};
    // Several props may share a type and parameter; their counts add up, starting from 0 for a new
    // key.
    for (const auto& prop : Game::user->BagPropVos())
        held[{prop->type, prop->param}] += prop->count;
    return held;
}

// The defaults make a cell that has not been bought and has no refresh time, which is enough to
// build a pack by hand outside the manager.
std::shared_ptr<PackPeriodCellVo> Cell(std::string id, int group, int buyTimes = 0,
                                       int64_t refreshTime = 0) {
    auto cell = std::make_shared<PackPeriodCellVo>();
    cell->id = std::move(id);
    cell->groupId = group;
    cell->buyTimes = buyTimes;
    cell->refreshTime = refreshTime;
    return cell;
}

class PeriodicPacks : public GameTest {
protected:
    // Stage 6 is high enough for packs of all three periods, while a test that wants none passes
    // 2.
    void BootWith(PackPeriodVo periods, int stage = 6) {
        UserVo record;
        record.stage = stage;
        record.packPeriodVo = std::move(periods);
        Boot(record);
    }
    // Reads the saved cells, where ModelIds reads the manager's packs; the order is kept in both,
    // so a swapped place shows.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& cell : Game::user->PackPeriodVo().datas) ids.push_back(cell->id);
        return ids;
    }
    static std::vector<std::string> ModelIds() {
        std::vector<std::string> ids;
        for (const auto& pack : Game::packPeriodMgr->GetDatas()) ids.push_back(pack->GetId());
        return ids;
    }
    // The caller borrows the manager's pack, so look it up again after anything that may rebuild
    // the list. An unknown id throws, which fails the test with that id.
    static PackPeriod& Pack(const std::string& id) {
        for (const auto& pack : Game::packPeriodMgr->GetDatas()) {
            if (pack->GetId() == id) return *pack;
        }
        throw std::out_of_range(id);
    }
    // Needs a purchase to have opened the store page first, since the lookups are followed without
    // a check.
    static void ConfirmInStore() {
        UIPage::FindPage("TestStorePage")
            ->GetNode()
            ->Find("storeConfirmBtn")
            ->Get<Button>()
            ->onClick.Emit();
    }
};

// Three places for each period in the order day, week, month: 1 to 3, 4 to 6 and 7 to 9.
const std::vector<std::string> kFirstNine{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

TEST_F(PeriodicPacks, OfferThreeOfEachPeriodUntilItsTurn) {
    BootWith({});
    const PackPeriodMgr& periods = *Game::packPeriodMgr;
    EXPECT_EQ(Ids(), kFirstNine);
    EXPECT_EQ(ModelIds(), kFirstNine);
    const auto& cells = Game::user->PackPeriodVo().datas;
    // Places 0, 3 and 8 sample one cell of each period, each of which must end at its own period's
    // reset.
    EXPECT_EQ(cells[0]->refreshTime, Tools::GetDailyResetTimeInSeconds());
    EXPECT_EQ(cells[3]->refreshTime, Tools::GetWeekResetTimeInSeconds());
    EXPECT_EQ(cells[8]->refreshTime, Tools::GetMouthResetTimeInSeconds());
    EXPECT_EQ(periods.GetWeekDatas().front()->GetId(), "4");
    EXPECT_EQ(periods.GetMonthDatas().back()->GetId(), "9");

    PackPeriod& daily = Pack("1");
    int refreshed = 0;
    daily.On(PackPeriod::Event::BuyTimesRefresh, Owner::Process(), [&] { ++refreshed; });
    // Two purchases use up the limit of 2, so the text goes to 0/2, and each one must raise its
    // own refresh event.
    daily.BuySuccess();
    daily.BuySuccess();
    EXPECT_FALSE(daily.IsCanBuy());
    EXPECT_EQ(daily.GetCountDesc(), "0/2");
    EXPECT_EQ(refreshed, 2);
    EXPECT_TRUE(Game::user->PackPeriodVo().buyGroupRecord.ContainsKey(PackPeriodMgr::Day));

    // The period turns over only as the game starts or the island changes.
    Clock::Advance(Clock::kDay);
    // Only the day has ended by now, so places 0 to 2 change to 11, 12 and 13 while the week's and
    // month's six stay.
    Game::packPeriodMgr->InitPack();
    EXPECT_EQ(Pack("11").DataVo().buyTimes, 0) << "the day's richer packs follow a purchase";
    EXPECT_EQ(ModelIds(),
              (std::vector<std::string>{"11", "12", "13", "4", "5", "6", "7", "8", "9"}))
        << "one model for each cell, selling the cell's own row";
    EXPECT_EQ(Pack("4").DataVo().refreshTime, Tools::GetWeekResetTimeInSeconds())
        << "the week has not turned over, so it keeps its first turn";
}

TEST_F(PeriodicPacks, BelowTheirIslandsAreNotOffered) {
    BootWith({}, 2);
    EXPECT_TRUE(Ids().empty());
    EXPECT_FALSE(Game::packPeriodMgr->IsActive());
    EXPECT_TRUE(Game::packPeriodMgr->GetDayDatas().empty());
    int changes = 0;
    Game::packPeriodMgr->On(PackPeriodMgr::Event::DataChange, Owner::Process(), [&] { ++changes; });
    Game::user->SetStage(3);
    Game::packPeriodMgr->StageChange();
    EXPECT_EQ(Ids(), kFirstNine);
    EXPECT_EQ(changes, 1);
    Game::packPeriodMgr->StageChange();
    EXPECT_EQ(changes, 1) << "a stage that adds and resets nothing says nothing";
}

// A save may hold a pack that the tables no longer sell, and a period that has moved on to its
// richer packs: neither loses nor doubles a cell.
TEST_F(PeriodicPacks, KeepOneCellForEachPlace) {
    const int64_t later = kStartTime + Clock::kDay;
    PackPeriodVo saved;
    saved.buyGroupRecord[PackPeriodMgr::Day] = 1;
    // The first and third cells are still sold and stay. The unknown one is dropped, and the place
    // left over is filled with 13 instead of 3, because the day's group is recorded as bought
    // from.
    saved.datas = {Cell("11", 1, 1, later), Cell("gone", 1, 0, later), Cell("2", 1, 0, later)};
    BootWith(saved);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"11", "2", "13", "4", "5", "6", "7", "8", "9"}))
        << "a new cell of a period bought from takes its richer pack";
    EXPECT_EQ(Pack("11").DataVo().buyTimes, 1) << "a cell within its period keeps its purchases";
}

// Each pack of the content, bought through the store, charges its own row's price and pays exactly
// its own row's goods.
TEST_F(PeriodicPacks, EachPaysItsOwnGoodsForItsOwnPrice) {
    BootWith({});
    for (const PackPeriodCfg& row : PackPeriodCfgMgr::Instance().Dict()) {
        // Built straight from the row, so packs that the manager does not offer at this stage are
        // tested too.
        const auto pack = std::make_shared<PackPeriod>(Cell(row.id, row.group), row);
        // Must be taken before the purchase; the row's rewards are then added to it, and a reward
        // listed twice counts twice.
        Holdings expected = Held();
        for (const RewardData& reward : pack->GetRewards()) {
            expected[{reward.propType, reward.param}] += reward.propNum;
        }
        // The callback holds the pack by reference, which works because the purchase is confirmed
        // before this pass of the loop ends.
        IAPMgr::Purchase(pack->GetProductId(), pack->GetPrice(),
                         [&pack](bool) { pack->BuySuccess(); });
        const auto* sheet = UIPage::FindPage("TestStorePage");
        ASSERT_TRUE(sheet && sheet->isActived) << row.id << " is not in the store";
        EXPECT_EQ(sheet->GetNode()->Find("productPrice")->Get<Text>()->GetText(),
                  "$" + FixedText(row.price, 2));
        ConfirmInStore();
        EXPECT_EQ(Held(), expected) << row.id;
    }
}

}  // namespace
