// The offers that open in windows of time: the login pack, the grow-up gift and the pack that the
// player builds.
#include <map>

#include "base/clock.h"
#include "base/numbers.h"
#include "cards/card.h"
#include "cards/card_vo.h"
#include "cards/cards_mgr.h"
#include "config/shop_tables.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/pack_grow_up_mgr.h"
#include "shop/packs/pack_login_mgr.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

using Holdings = std::map<std::pair<PropType, int>, double>;

// Gathers diamonds, bag goods and cards in one map, so that comparing two maps also reveals goods
// paid that were not expected.
Holdings Held() {
    Holdings held{{{PropType::Diamond, 0}, double(Game::user->Data().diamond)}};
    for (const auto& prop : Game::user->BagPropVos())
        held[{prop->type, prop->param}] += prop->count;
    for (const auto& card : Game::user->OwnedCardVos()) {
        // A card that is not owned has no entry; once owned it counts one plus its count. A first
        // copy therefore gives 1, just as Add does from nothing.
        held[{PropType::Card, card->id}] = 1 + card->count;
    }
    return held;
}

// Adds rewards to a copy of the holdings as the game should pay them. Repeated rewards of one key
// add up.
void Add(Holdings& held, const RewardList& rewards) {
    for (const RewardData& reward : rewards) {
        // Held keeps diamonds under param 0, so a param on a diamond reward must not reach the
        // key.
        const bool isPlain = reward.propType == PropType::Diamond;
        held[{reward.propType, isPlain ? 0 : reward.param}] += reward.propNum;
    }
}

/// Buys through the store, as a player would, and answers the price that the store asked.
std::string BuyInStore(const std::string& productId, float price, std::function<void()> grant) {
    // The closure takes over the grant, because it runs later, when the confirm button is pressed.
    IAPMgr::Purchase(productId, price, [grant = std::move(grant)](bool) { grant(); });
    const auto* sheet = UIPage::FindPage("TestStorePage");
    // Answers a text that matches no price, so the caller's comparison fails and the grant does
    // not run.
    if (!sheet || !sheet->isActived) return "not in the store";
    // The price is read before confirming, while the page still shows this product.
    std::string asked = sheet->GetNode()->Find("productPrice")->Get<Text>()->GetText();
    sheet->GetNode()->Find("storeConfirmBtn")->Get<Button>()->onClick.Emit();
    return asked;
}

// Two decimals, as the store page writes them: 5 becomes $5.00.
std::string Dollars(float price) {
    return "$" + FixedText(price, 2);
}

class TimedOffers : public GameTest {
protected:
    // Prepare runs after the stage is set and before the boot, so the managers start from the
    // finished record.
    void BootAt(int stage, const std::function<void(UserVo&)>& prepare = {}) {
        UserVo record;
        record.stage = stage;
        if (prepare) prepare(record);
        Boot(record);
    }
};

TEST_F(TimedOffers, TheLoginPackPaysAtOnceThenDailyThenItsLast) {
    BootAt(5);
    PackLoginMgr& login = *Game::packLoginMgr;
    ASSERT_TRUE(login.IsActive());
    EXPECT_FALSE(login.IsCanClaimReward()) << "nothing is due before the purchase";
    int allClaimed = 0;
    // Subscribed before the purchase so that an early event would be counted too.
    login.On(PackLoginMgr::Event::ClaimAllReward, Owner::Process(), [&] { ++allClaimed; });
    const std::string first = Game::user->PackLoginVo().id;
    // Reports the purchase directly; the store page is not involved here.
    login.BuySuccessed();

    // One claim is due at once on buying and the rest follow day by day, hence one more than
    // GetMaxClaimCount. Reward indexes run from 0 up to and including that count.
    const int claims = login.GetMaxClaimCount() + 1;
    for (int claim = 0; claim < claims; ++claim) {
        ASSERT_TRUE(login.IsCanClaimReward()) << claim;
        // Taken anew for each claim, so each comparison covers one reward only.
        Holdings expected = Held();
        Add(expected, *login.GetRewardDatas(claim));
        login.ClaimReward();
        EXPECT_EQ(Held(), expected) << claim;
        // Leaves before the check for a second claim and before the clock moves, so the lines
        // below see the state right after the last claim.
        if (claim + 1 == claims) break;
        EXPECT_FALSE(login.IsCanClaimReward()) << "one claim a day";
        // Days without a claim are not lost: the next claim pays the next reward.
        Clock::Advance(Clock::kDay * (claim == 2 ? 3 : 1));
    }
    EXPECT_EQ(allClaimed, 1);
    // The last claim clears the purchase mark, so the pack can be bought again.
    EXPECT_FALSE(Game::user->PackLoginVo().isBuyTag);
    EXPECT_EQ(Game::user->PackLoginVo().id, first)
        << "its window still holds, so it is offered again";
}

TEST_F(TimedOffers, ALoginPackNotBoughtEndsWithItsWindowAndAGoneOneIsLetGo) {
    // This pack has no row, was not bought and ended a second before the start, so nothing is left
    // to wait for and the boot drops it.
    BootAt(5, [](UserVo& record) {
        record.packLoginVo.id = "gone";
        record.packLoginVo.endTime = kStartTime - 1;
    });
    PackLoginMgr& login = *Game::packLoginMgr;
    EXPECT_NE(Game::user->PackLoginVo().id, "gone") << "its sale has ended";
    login.FindNewPack();
    ASSERT_FALSE(Game::user->PackLoginVo().id.empty());
    const int64_t ends = Game::user->PackLoginVo().endTime;
    // Moves the clock to the end itself, which already counts as ended.
    Clock::Advance(double(ends - Tools::GetSystemTimeInSeconds()));
    EXPECT_TRUE(login.IsEnded());
    EXPECT_TRUE(login.IsActive()) << "an ended pack waits for the next search";
    // StageChange triggers the search that removes the ended pack; until then the id stays in the
    // record.
    login.StageChange();
    EXPECT_TRUE(Game::user->PackLoginVo().id.empty());
    EXPECT_FALSE(login.IsCanShowEntry(false));
}

TEST_F(TimedOffers, TheGrowUpGiftIsEmptyUntilACaptainIsChosenAndThenFitsThem) {
    // The player owns the two captains who may be chosen; the gift's contents depend on that
    // choice.
    BootAt(8, [](UserVo& record) {
        record.ownedCardVos = {CardVo::Make(38, 5, 1), CardVo::Make(44, 5, 1)};
    });
    PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
    ASSERT_TRUE(growUp.IsActive());
    // The packs are there before the choice, but without rewards.
    for (const auto& pack : growUp.GetDatas()) EXPECT_TRUE(pack->GetRewards().empty());
    EXPECT_TRUE(growUp.IsCanChooseCard());
    EXPECT_FALSE(growUp.IsCanClaimFreeReward()) << "nothing is free before a captain is chosen";

    int changes = 0;
    growUp.On(PackGrowUpMgr::Event::ChooseCardChange, Owner::Process(), [&] { ++changes; });
    const std::shared_ptr<Card> captain = Game::cardsMgr()->GetCardById(38);
    // The choice is made once: it fills the rewards, frees the first claim and cannot be repeated.
    growUp.ChooseCard(38);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(growUp.IsCanChooseCard());
    EXPECT_TRUE(growUp.IsCanClaimFreeReward());
    // Any card among the rewards must be the chosen captain's own.
    for (const auto& pack : growUp.GetDatas()) {
        for (const RewardData& reward : pack->GetRewards()) {
            if (reward.propType == PropType::Card) {
                EXPECT_EQ(reward.param, 38) << pack->GetId();
            }
        }
    }
    // The second pack has goods of its own for captains of trade.
    const auto& second = growUp.GetDatas()[1]->GetRewards();
    // The captain's type is read from the card, so the expected number of rewards follows the
    // tables: three for Economy, two for other types.
    const bool isTrader = captain->GetManagerType() == ManagerType::Economy;
    EXPECT_EQ(second.size(), isTrader ? 3u : 2u);

    const auto& highest = growUp.GetDatas().back();
    // Purchases are still left on this pack, so it is the island and not the limit that stops the
    // sale.
    EXPECT_FALSE(highest->IsCanBuy()) << "it sells from a later island";
    EXPECT_GT(highest->GetCanBuyTimes(), 0);
}

TEST_F(TimedOffers, AnEndedGrowUpGiftThatTheTablesLackGivesWayToTheRunningOne) {
    // The chosen captain alone does not save the record: the gift's time is up and its row is
    // missing. The end stage of 100 leaves time as the only reason for its ending.
    BootAt(8, [](UserVo& record) {
        record.packGrowUpVo.id = "gone";
        record.packGrowUpVo.cardId = 38;
        record.packGrowUpVo.endTime = kStartTime - 1;
        record.packGrowUpVo.endStage = 100;
    });
    const PackGrowUpVo& stored = Game::user->PackGrowUpVo();
    EXPECT_NE(stored.id, "gone");
    // The new gift starts without a captain, so the old choice must not carry over.
    EXPECT_EQ(stored.cardId, 0);
    EXPECT_FALSE(Game::packGrowUpMgr->GetDatas().empty()) << "the window's gift takes its place";
}

TEST_F(TimedOffers, ABuiltPackPaysItsPicksAndDiamondsAndKeepsThePicks) {
    BootAt(4);
    PackDiyMgr& diy = *Game::packDiyMgr;
    // The window offers three packs on this island, and the first of them is free.
    ASSERT_EQ(diy.GetDatas().size(), 3u);
    PackDiyData& free = *diy.GetDatas().front();
    ASSERT_TRUE(free.IsFree());
    EXPECT_FALSE(free.IsScelectAll());
    // The manager's free claim and the pack's picks are separate conditions; together they must
    // not hold while a slot is empty.
    EXPECT_FALSE(diy.IsCanClaimFreeReward() && free.IsScelectAll());

    // Options come in lists for each slot: the first index picks the list, the second the option
    // within it. A copy is kept here so the same options can be compared after choosing.
    const auto lists = free.GetChooseRewards(0);
    free.ChooseReward(0, lists[0][0]);
    // Both picks go to slot 0, from different lists, so the second must replace the first
    // whichever list it came from. This one slot is enough to complete the pack.
    free.ChooseReward(0, lists[1][1]);
    EXPECT_TRUE(free.IsScelectAll());
    EXPECT_TRUE(free.IsChoose(0, lists[1][1]));
    EXPECT_FALSE(free.IsChoose(0, lists[0][0])) << "a later pick takes the slot";

    Holdings expected = Held();
    // The pack pays the pick left in the slot and its fixed reward, and nothing for the replaced
    // pick.
    Add(expected, {lists[1][1], free.GetFixedReward()});
    free.ClaimRewards();
    EXPECT_EQ(Held(), expected);
    // The free pack is used up by one claim, and the manager's free mark goes with it.
    EXPECT_FALSE(free.IsCanBuy());
    EXPECT_FALSE(diy.IsCanClaimFreeReward());
    EXPECT_TRUE(free.IsScelectAll()) << "the picks stay for the next purchase";
}

TEST_F(TimedOffers, FreeClaimsWaitUntilDuePayOnceAndOutlastAKillStraightAfter) {
    // Each run ends in KillNow and the next boots from what was saved, so a claim counts only if
    // it was written to the save at once. The three runs build on each other: built pack, grow-up
    // gift, login pack.
    EarlierRun([this] {
        BootAt(8, [](UserVo& record) { record.ownedCardVos = {CardVo::Make(38, 5, 1)}; });
        PackDiyData& cell = *Game::packDiyMgr->GetDatas().front();
        ASSERT_TRUE(cell.IsFree());
        Game::user->Save();  // as play does, so that only the claim's own save can keep it
        EXPECT_FALSE(cell.ClaimFree()) << "nothing is picked yet";
        // Fills each slot with the first option of its first list, since a claim is refused while
        // any slot is empty.
        for (int slot = 0; slot < std::ssize(cell.GetRewardInfo()); ++slot) {
            cell.ChooseReward(slot, cell.GetChooseRewards(slot)[0].at(0));
        }
        EXPECT_TRUE(cell.ClaimFree());
        // The second claim must be refused in the same run, before any reload.
        EXPECT_FALSE(cell.ClaimFree());
        KillNow();
    });
    EarlierRun([this] {
        Boot();
        // The purchase count from the killed run is the proof that the claim saved itself.
        EXPECT_EQ(Game::user->PackDiyVo().cellVos.front()->buyCount, 1);
        PackGrowUpMgr& growUp = *Game::packGrowUpMgr;
        PackGrowUpPack& pack = *growUp.GetDatas().front();
        ASSERT_TRUE(pack.IsFree());
        EXPECT_FALSE(growUp.ClaimFree(pack)) << "no captain is chosen yet";
        growUp.ChooseCard(38);
        // Saves the chosen captain first, so that only the claim that follows depends on its own
        // save.
        Game::user->Save();
        EXPECT_TRUE(growUp.ClaimFree(pack));
        KillNow();
    });
    EarlierRun([this] {
        Boot();
        // One entry in buyRecord shows that the gift's claim outlived the kill.
        EXPECT_EQ(Game::user->PackGrowUpVo().buyRecord.Count(), 1);
        PackLoginMgr& login = *Game::packLoginMgr;
        EXPECT_FALSE(login.ClaimReward()) << "nothing is due before the purchase";
        login.BuySuccessed();
        // The purchase is saved here on purpose, so the last boot tests the claim and not the
        // purchase.
        Game::user->Save();
        EXPECT_TRUE(login.ClaimReward());
        EXPECT_FALSE(login.ClaimReward()) << "one claim a day";
        KillNow();
    });
    Boot();
    // The refused second claim must not have raised the count.
    EXPECT_EQ(Game::user->PackLoginVo().claimCount, 1);
}

TEST_F(TimedOffers, ABuiltPackComparesCaptainsAndEquipmentByWhichOne) {
    BootAt(4);
    PackDiyData& richest = *Game::packDiyMgr->GetDatas().back();
    // For a card the param decides: 38 is not 41, though type and amount agree.
    richest.ChooseReward(0, RewardData(PropType::Card, 1, 38));
    EXPECT_TRUE(richest.IsChoose(0, RewardData(PropType::Card, 1, 38)));
    EXPECT_FALSE(richest.IsChoose(0, RewardData(PropType::Card, 1, 41)));
    // For goods such as these only the kind is compared, so a pick of 2 also matches 7.
    richest.ChooseReward(1, RewardData(PropType::Coin4Hour, 2));
    EXPECT_TRUE(richest.IsChoose(1, RewardData(PropType::Coin4Hour, 7))) << "any amount of a kind";
}

TEST_F(TimedOffers, AnEndedBuiltPackThatTheTablesLackGivesWayToTheRunningOne) {
    // The only saved cell has no row and its window ended a second before the start. The end stage
    // of 100 keeps the stage from being the reason.
    BootAt(4, [](UserVo& record) {
        auto cell = std::make_shared<PackDiyCellVo>();
        cell->id = "gone";
        record.packDiyVo.cellVos = {cell};
        record.packDiyVo.endTime = kStartTime - 1;
        record.packDiyVo.endStage = 100;
    });
    for (const auto& cell : Game::user->PackDiyVo().cellVos) EXPECT_NE(cell->id, "gone");
    // The full set of three is back, so the lost cell is replaced and not merely removed.
    EXPECT_EQ(Game::packDiyMgr->GetDatas().size(), 3u) << "the window's cells take its place";
}

/// An offer whose row the tables lack, as one that came with a download no longer in use: its
/// record as saved, how to bring its row back, and what of the record must come back whole.
struct WithdrawnOffer {
    std::string name;
    // The island to boot on; it must be one where this kind of offer is open.
    int stage;
    // Writes the offer into the record before the first boot.
    std::function<void(UserVo&)> save;
    // Runs in the second run before the boot, so the row is there when the record is read.
    std::function<void()> returnRow;
    // A function and not a reference, because the managers exist only once a game has booted and
    // each run boots its own.
    std::function<const PackMgrBase&()> mgr;
    // Checks the record in detail after IsActive has held.
    std::function<void()> expectWhole;
};

// GoogleTest finds this function by name and uses it to print the parameter; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const WithdrawnOffer& offer, std::ostream* out) {
    *out << offer.name;
}

// The using lines make these members public, so that the parameter table and its lambdas, which
// stand outside the class, can reach them.
class WithdrawnOffers : public TimedOffers, public testing::WithParamInterface<WithdrawnOffer> {
public:
    using TimedOffers::kStartTime;
    using TimedOffers::ReturnRunningRow;
};

TEST_P(WithdrawnOffers, RestWithTheirRecordUntilTheirRowReturns) {
    // The first run saves while the row is missing, so anything it dropped from the record would
    // be lost to the second.
    EarlierRun([&] {
        BootAt(GetParam().stage, GetParam().save);
        EXPECT_FALSE(GetParam().mgr().IsActive()) << "it rests without its row";
        Game::user->Save();
    });
    // The row must be back before the boot, which is when the record is matched with the tables.
    GetParam().returnRow();
    Boot();
    EXPECT_TRUE(GetParam().mgr().IsActive());
    GetParam().expectWhole();
}

// The base for the saved end times: one second before it is over, one day after it still runs.
constexpr int64_t kSaved = WithdrawnOffers::kStartTime;

INSTANTIATE_TEST_SUITE_P(
    Packs, WithdrawnOffers,
    testing::Values(
        WithdrawnOffer{
            .name = "BoughtLoginPackPastItsSale",
            .stage = 5,
            .save =
                [](UserVo& record) {
                    // The sale is over, but the pack was bought and has claims left. That is why
                    // it is kept, unlike the unbought pack above, which is dropped.
                    record.packLoginVo = {.claimCount = 2,
                                          .id = "withdrawn",
                                          .endTime = kSaved - 1,
                                          .isBuyTag = true};
                },
            .returnRow = [] { WithdrawnOffers::ReturnRunningRow<PackLoginCfgMgr>("withdrawn"); },
            .mgr = []() -> const PackMgrBase& { return *Game::packLoginMgr; },
            .expectWhole =
                [] {
                    EXPECT_EQ(Game::user->PackLoginVo().id, "withdrawn");
                    EXPECT_TRUE(Game::packLoginMgr->IsBuyTag());
                    // The claims made before must still count, or the same rewards would be paid
                    // again.
                    EXPECT_EQ(Game::packLoginMgr->GetClaimCount(), 2);
                }},
        WithdrawnOffer{
            .name = "GrowUpGift",
            .stage = 8,
            .save =
                [](UserVo& record) {
                    // The gift still has a day to run, so it waits for its row instead of giving
                    // way to another.
                    record.packGrowUpVo = {.id = "withdrawn",
                                           .cardId = 38,
                                           .endTime = kSaved + Clock::kDay,
                                           .endStage = 100};
                    // One purchase already made under pack "1", which must not be sold anew after
                    // the return.
                    record.packGrowUpVo.buyRecord.Add("1", 1);
                },
            .returnRow = [] { WithdrawnOffers::ReturnRunningRow<PackGrowUpCfgMgr>("withdrawn"); },
            .mgr = []() -> const PackMgrBase& { return *Game::packGrowUpMgr; },
            .expectWhole =
                [] {
                    PackGrowUpVo& kept = Game::user->PackGrowUpVo();
                    EXPECT_EQ(kept.id, "withdrawn");
                    EXPECT_EQ(kept.cardId, 38);
                    EXPECT_EQ(kept.buyRecord.Get("1"), 1);
                    // The captain and the purchases would be of little use without packs, so the
                    // gift must also list them again.
                    EXPECT_FALSE(Game::packGrowUpMgr->GetDatas().empty());
                }},
        WithdrawnOffer{
            .name = "PickYourOwnPack",
            .stage = 4,
            .save =
                [](UserVo& record) {
                    auto cell = std::make_shared<PackDiyCellVo>();
                    cell->id = "withdrawn";
                    cell->buyCount = 1;
                    record.packDiyVo.cellVos = {cell};
                    // A window that is still open, in contrast to the ended one that the running
                    // cells replace.
                    record.packDiyVo.endTime = kSaved + Clock::kDay;
                    record.packDiyVo.endStage = 100;
                },
            .returnRow = [] { WithdrawnOffers::ReturnRunningRow<PackDiyCfgMgr>("withdrawn"); },
            .mgr = []() -> const PackMgrBase& { return *Game::packDiyMgr; },
            .expectWhole =
                [] {
                    PackDiyVo& kept = Game::user->PackDiyVo();
                    // ASSERT stops here if the cell is gone, because the next lines index into the
                    // vector.
                    ASSERT_EQ(kept.cellVos.size(), 1u);
                    EXPECT_EQ(kept.cellVos[0]->id, "withdrawn");
                    EXPECT_EQ(kept.cellVos[0]->buyCount, 1);
                    // One cell and not three: the saved set comes back as it was and is not filled
                    // up from the window.
                    EXPECT_EQ(Game::packDiyMgr->GetDatas().size(), 1u);
                }}),
    [](const testing::TestParamInfo<WithdrawnOffer>& info) { return info.param.name; });

// Each pack of these offers, bought through the store, charges its own row's price and pays
// exactly its own goods.
TEST_F(TimedOffers, EachPaysItsOwnGoodsForItsOwnPrice) {
    // Island 20 lets the packs of later islands sell too. The captain must be owned and then
    // chosen, or the gift's packs would have no rewards to compare.
    BootAt(20, [](UserVo& record) { record.ownedCardVos = {CardVo::Make(41, 5, 1)}; });
    Game::packGrowUpMgr->ChooseCard(41);
    for (const auto& pack : Game::packGrowUpMgr->GetDatas()) {
        // Free packs do not go through the store; their claims are tested above.
        if (pack->IsFree()) continue;
        Holdings expected = Held();
        Add(expected, pack->GetRewards());
        // The lambda may hold the pack by reference because BuyInStore confirms, and so runs it,
        // before returning.
        EXPECT_EQ(BuyInStore(pack->GetProductId(), pack->GetPrice(), [&] { pack->ClaimRewards(); }),
                  Dollars(pack->GetPrice()));
        EXPECT_EQ(Held(), expected) << pack->GetId();
    }
    for (const auto& cell : Game::packDiyMgr->GetDatas()) {
        if (cell->IsFree()) continue;
        for (int slot = 0; slot < std::ssize(cell->GetRewardInfo()); ++slot) {
            // Takes the last option of the first list, where the tests above use other options.
            // Each slot needs a pick before the pack can pay.
            cell->ChooseReward(slot, cell->GetChooseRewards(slot)[0].back());
        }
        Holdings expected = Held();
        Add(expected, cell->GetRewards());
        // GetRewards covers the picks; the fixed reward is paid on top and has to be added
        // separately.
        Add(expected, {cell->GetFixedReward()});
        EXPECT_EQ(BuyInStore(cell->GetProductId(), cell->GetPrice(), [&] { cell->ClaimRewards(); }),
                  Dollars(cell->GetPrice()));
        EXPECT_EQ(Held(), expected) << cell->GetId();
    }
    // Only the price is compared for the login pack, with an empty grant: its rewards come by
    // daily claims and not with the purchase.
    for (const PackLoginCfg& row : PackLoginCfgMgr::Instance().Dict()) {
        EXPECT_EQ(BuyInStore(row.productId, row.price, [] {}), Dollars(row.price)) << row.id;
    }
}

}  // namespace
