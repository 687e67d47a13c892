/*
 * Checks the new player packs: the groups that follow one another with each purchase, the special
 * line beside them, and the card given for a first purchase. The saved counts in PackNewPlayerVo
 * decide which packs are offered, and the list is rebuilt when HasDatas or CheckResetPackDatas is
 * called or the stage changes. Purchases are either reported directly with BuySuccess or confirmed
 * on the test store page.
 */
#include <map>

#include "base/numbers.h"
#include "cards/card_vo.h"
#include "config/shop_tables.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "islands/island_mgr.h"
#include "islands/island_vo.h"
#include "islands/task/task_mgr.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/packs/pack_vo.h"
#include "shop/packs/ui/first_purchase.h"
#include "shop/purchase/iap_mgr.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

using Holdings = std::map<std::pair<PropType, int>, double>;

/// What the player holds of every kind of reward that a pack can give.
Holdings Held() {
    // Diamonds live in the user record, not the bag, and are kept under param 0.
    Holdings held{{{PropType::Diamond, 0}, double(Game::user->Data().diamond)}};
    for (const auto& prop : Game::user->BagPropVos())
        held[{prop->type, prop->param}] += prop->count;
    // An owned card counts as one plus its count, so a card gained for the first time goes from no
    // entry to 1 and a further copy adds one more.
    for (const auto& card : Game::user->OwnedCardVos())
        held[{PropType::Card, card->id}] = 1 + card->count;
    return held;
}

class NewPlayerPacks : public GameTest {
protected:
    // The ladder holds the purchase counts from which the boot works out the group on offer.
    void BootAt(int stage, PackNewPlayerVo ladder = {}) {
        UserVo record;
        record.stage = stage;
        record.packNewPlayerVo = ladder;
        Boot(record);
    }
    static std::vector<std::string> Offered() {
        std::vector<std::string> ids;
        for (const PackNewPlayerData& pack : Game::packNewPlayerMgr->GetDatas())
            ids.push_back(pack.GetId());
        return ids;
    }
    // The tests look a pack up again for each use, because the manager's list changes as purchases
    // move the player on. An unknown id throws.
    static const PackNewPlayerData& Pack(const std::string& id) {
        for (const PackNewPlayerData& pack : Game::packNewPlayerMgr->GetDatas()) {
            if (pack.GetId() == id) return pack;
        }
        throw std::out_of_range(id);
    }
    // Confirming on the page is what runs the callback given to IAPMgr::Purchase.
    static void ConfirmInStore() {
        UIPage::FindPage("TestStorePage")
            ->GetNode()
            ->Find("storeConfirmBtn")
            ->Get<Button>()
            ->onClick.Emit();
    }
};

TEST_F(NewPlayerPacks, ClimbOneGroupAPurchaseBesideTheSpecialLine) {
    BootAt(6);
    PackNewPlayerMgr& ladder = *Game::packNewPlayerMgr;
    EXPECT_EQ(Offered(), (std::vector<std::string>{"1001", "101", "102", "103"}));

    // Buying one pack of a group is enough to move on: buyCount goes from 0 to 1, and group 101 to
    // 103 gives way to 201 to 203.
    Pack("102").BuySuccess();
    EXPECT_EQ(Offered(), (std::vector<std::string>{"1001", "101", "102", "103"}))
        << "the packs shown stay until the page asks again";
    // HasDatas does more than answer: it also rebuilds the list, so its place before the next line
    // matters.
    EXPECT_TRUE(ladder.HasDatas());
    EXPECT_EQ(Offered(), (std::vector<std::string>{"1001", "201", "202", "203"}));

    // The special line has a count of its own, so 1001 gives way to 1002 while the 201 group
    // stays.
    Pack("1001").BuySuccess();
    ladder.CheckResetPackDatas();
    EXPECT_EQ(Offered(), (std::vector<std::string>{"1002", "201", "202", "203"}));
    EXPECT_EQ(Game::user->PackNewPlayerVo().specialBuyCount, 1);
}

TEST_F(NewPlayerPacks, SellTheTopGroupOnceEachAndThenHideTheirTab) {
    // Two purchases lead to the third and top group, 301 to 303, and one special purchase leads to
    // 1002.
    PackNewPlayerVo top;
    top.buyCount = 2;
    top.specialBuyCount = 1;
    BootAt(6, top);
    PackNewPlayerMgr& ladder = *Game::packNewPlayerMgr;
    int hidden = 0;
    ladder.On(PackNewPlayerMgr::Event::PackEntryHide, Owner::Process(), [&] { ++hidden; });

    Pack("301").BuySuccess();
    // At the top there is no further group, so buyCount stays at 2 and each pack is marked as
    // bought by itself. Four packs less one leaves three.
    EXPECT_EQ(Game::user->PackNewPlayerVo().buyCount, 2);
    EXPECT_EQ(ladder.GetFilterDatas().size(), 3u) << "a pack bought at the top is hidden at once";
    Pack("302").BuySuccess();
    Pack("1002").BuySuccess();
    // Pack 303 is still for sale here; the event must come with the last purchase and only once.
    EXPECT_EQ(hidden, 0);
    Pack("303").BuySuccess();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(ladder.HasDatas());
}

TEST_F(NewPlayerPacks, OfferAPackFromItsIsland) {
    PackNewPlayerVo top;
    // Both counts stand at 2, which leaves no special pack, so the list holds just the top group
    // once the island allows it.
    top.buyCount = 2;
    top.specialBuyCount = 2;
    BootAt(4, top);
    EXPECT_FALSE(Game::packNewPlayerMgr->HasDatas());
    int changes = 0;
    Game::packNewPlayerMgr->On(PackNewPlayerMgr::Event::DataChange, Owner::Process(),
                               [&] { ++changes; });
    // Island 5 is the first on which these packs sell; at 4 the same record offers nothing.
    // StageChange rebuilds the list and announces it.
    Game::user->SetStage(5);
    Game::packNewPlayerMgr->StageChange();
    EXPECT_EQ(Offered(), (std::vector<std::string>{"301", "302", "303"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(NewPlayerPacks, GiveOneCardForTheFirstPurchaseOfAnything) {
    BootAt(6);
    PackNewPlayerMgr& ladder = *Game::packNewPlayerMgr;
    // The entry shows before any purchase, but the reward can be claimed only after one.
    EXPECT_TRUE(ladder.IsCanShowFirstPurchaseEntry());
    EXPECT_FALSE(ladder.IsCanClaimFirstPurchaseReward());

    // A plain diamond purchase counts as well, not just a pack. Its callback grants nothing, so
    // the purchase itself must set the state.
    IAPMgr::Purchase(IAPMgr::Diamond1, 0.99f, [](bool) {});
    ConfirmInStore();
    EXPECT_TRUE(ladder.IsCanShowFirstPurchaseEntry());
    EXPECT_TRUE(ladder.IsCanClaimFirstPurchaseReward());

    // Holdings are taken after the purchase, so that only the claimed card can make a difference.
    Holdings expected = Held();
    expected[{PropType::Card, 50}] += 1;
    ladder.ClaimFirstPurchaseReward(50);
    EXPECT_EQ(Held(), expected);
    EXPECT_FALSE(ladder.IsCanShowFirstPurchaseEntry());
    EXPECT_FALSE(ladder.IsCanClaimFirstPurchaseReward());
    // State 1 marks the reward as claimed, which hides the entry for good.
    EXPECT_EQ(Game::user->PackNewPlayerVo().firstPurchaseState, 1);
}

TEST_F(NewPlayerPacks, OfferTheGiftByItselfAtTheSeventhTaskOfTheSecondIsland) {
    BootAt(2);
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    // A reference into the live record, so the loop can set the number of completed tasks without
    // playing them.
    int& completed = (*Game::user->Data().islandVos.Find(2))->taskGroupVo->taskCompletedCount;
    for (const int count : {6, 7, 8}) {
        completed = count;
        tasks.Emit(TaskMgr::Event::TaskCompletedCountChange);
        // The dialog opens by itself some time after the event, so the game is given a little over
        // a second.
        Play(1.2);
        EXPECT_EQ(UIPage::IsOpen("FirstPurchaseDialog"), count == 7) << count;
        // Closed after each pass, or the dialog from count 7 would still be open at 8.
        UIPage::ClosePage<FirstPurchaseDialog>();
    }
}

// Each pack of the content, bought through the store, charges its own row's price and pays exactly
// its own row's goods.
TEST_F(NewPlayerPacks, EachPaysItsOwnGoodsForItsOwnPrice) {
    BootAt(6);
    for (const PackNewPlayerCfg& row : PackNewPlayerCfgMgr::Instance().Dict()) {
        // Built from the row alone, so packs that the current ladder would not offer are covered
        // too.
        const PackNewPlayerData pack(row);
        // The expected holdings are worked out before the purchase, from the rewards the pack
        // shows, and compared once the store has confirmed.
        Holdings expected = Held();
        for (const RewardData& reward : pack.GetRewardDatas()) {
            // Diamonds go under param 0 to match Held; other rewards keep their param, which for a
            // card is its id.
            expected[{reward.propType, reward.propType == PropType::Diamond ? 0 : reward.param}] +=
                reward.propNum;
        }
        IAPMgr::Purchase(pack.GetProductId(), pack.GetPrice(),
                         [&pack](bool) { pack.BuySuccess(); });
        const auto* sheet = UIPage::FindPage("TestStorePage");
        ASSERT_TRUE(sheet && sheet->isActived) << row.id << " is not in the store";
        EXPECT_EQ(sheet->GetNode()->Find("productPrice")->Get<Text>()->GetText(),
                  "$" + FixedText(row.price, 2));
        ConfirmInStore();
        EXPECT_EQ(Held(), expected) << row.id;
    }
}

}  // namespace
