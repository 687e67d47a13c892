/*
 * Checks the packs sold for a limited time: which ones an island lists, when they run out, and
 * what a purchase charges and pays. Saved offers enter through the boot record, and the manager
 * matches them against the tables and the stage. The last test goes through the test store page
 * and compares the player's holdings before and after.
 */
#include <map>

#include "base/clock.h"
#include "base/numbers.h"
#include "config/shop_tables.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shell/tools.h"
#include "shop/packs/pack_limit_time_mgr.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

using Holdings = std::map<std::pair<PropType, int>, double>;

// Diamonds are kept in the user record and other goods in the bag, so both are brought into one
// map keyed by type and param. Diamonds use param 0.
Holdings Held() {
    Holdings held{{{PropType::Diamond, 0}, double(Game::user->Data().diamond)}};
    for (const auto& prop : Game::user->BagPropVos())
        held[{prop->type, prop->param}] += prop->count;
    return held;
}

// Makes a saved offer; createTime is the start from which its time runs.
std::shared_ptr<PackLimitTimeVo> Offer(std::string id, int64_t createTime, int buyCount = 0) {
    auto offer = std::make_shared<PackLimitTimeVo>();
    offer->id = std::move(id);
    offer->createTime = createTime;
    offer->buyCount = buyCount;
    return offer;
}

class LimitedPacks : public GameTest {
protected:
    // Offers are stored under their own id, the key by which the tests later look for them.
    void BootAt(int stage, std::vector<std::shared_ptr<PackLimitTimeVo>> offers = {}) {
        UserVo record;
        record.stage = stage;
        for (auto& offer : offers) record.packLimitTimeVos.Add(offer->id, offer);
        Boot(record);
    }
    // Lists what the shop would show, in the manager's order, which the comparisons rely on.
    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& pack : Game::packLimitTimeMgr->GetLimitTimeDatas())
            ids.push_back(pack->GetDataCfg().id);
        return ids;
    }
    // Searches LimitTimeDatas, not the GetLimitTimeDatas that Listed reads. An unknown id throws,
    // so a test fails there instead of using a bad reference.
    static PackLimitTimeData& Pack(const std::string& id) {
        for (const auto& pack : Game::packLimitTimeMgr->LimitTimeDatas()) {
            if (pack->GetDataCfg().id == id) return *pack;
        }
        throw std::out_of_range(id);
    }
};

using Ids = std::vector<std::string>;

TEST_F(LimitedPacks, SellTheirLimitWhileTheirTimeLasts) {
    BootAt(3);
    EXPECT_EQ(Listed(), (Ids{"1", "2"}));
    PackLimitTimeData& single = Pack("2");
    EXPECT_EQ(single.DataVo().createTime + single.GetDataCfg().refreshTime,
              Tools::GetSystemTimeInSeconds() + single.GetCountdown());
    // The minute of slack covers the time that passes while the game boots.
    EXPECT_GT(single.GetCountdown(), single.GetDataCfg().refreshTime - Clock::kMinute)
        << "an offer starts as the player arrives";
    EXPECT_EQ(single.GetLimitDesc(), "1/1");

    single.BuySuccess();
    EXPECT_FALSE(single.IsCanBuy());
    EXPECT_EQ(Listed(), (Ids{"1", "2"})) << "sold out while the shop is open, it stays listed";
    // Resetting the show state is what drops sold-out packs from the list; the purchase alone does
    // not.
    Game::packLimitTimeMgr->ResetShowState();
    EXPECT_EQ(Listed(), (Ids{"1"}));

    Play(1);
    // Advancing by exactly the time left puts the clock on the end itself, where the pack must
    // already be gone.
    Clock::Advance(Pack("1").GetCountdown());
    EXPECT_TRUE(Listed().empty()) << "an offer whose time is up is no longer listed";
    EXPECT_EQ(Game::user->PackLimitTimeVos().Count(), 2) << "but keeps its record on its island";
}

TEST_F(LimitedPacks, StartAfreshOnEachIsland) {
    const int64_t earlier = kStartTime - 3600;
    // Two purchases use up this pack's limit, so the boot must restore both the start time and the
    // count.
    BootAt(3, {Offer("1", earlier, 2)});
    EXPECT_EQ(Pack("1").DataVo().createTime, earlier) << "a restart keeps the offer's clock";
    EXPECT_FALSE(Pack("1").IsCanBuy()) << "and its purchases";

    // Pack 1 is still offered on island 4, but with a new start time and no purchases. On island 7
    // others replace it and its record goes too.
    Game::user->SetStage(4);
    Game::packLimitTimeMgr->StageChange();
    EXPECT_EQ(Pack("1").DataVo().createTime, Tools::GetSystemTimeInSeconds());
    EXPECT_TRUE(Pack("1").IsCanBuy());

    Game::user->SetStage(7);
    Game::packLimitTimeMgr->StageChange();
    EXPECT_EQ(Listed(), (Ids{"3", "4"}));
    EXPECT_FALSE(Game::user->PackLimitTimeVos().ContainsKey("1"));
}

TEST_F(LimitedPacks, LetGoOfOffersThatNoLongerApply) {
    // On island 7 pack 1 does not apply and "gone" has no row, so both are dropped. Pack 3 keeps
    // its purchase, and pack 4 is added by the boot.
    BootAt(7, {Offer("1", kStartTime), Offer("gone", kStartTime), Offer("3", kStartTime, 1)});
    EXPECT_EQ(Game::user->PackLimitTimeVos().Keys(), (Ids{"3", "4"}));
    EXPECT_EQ(Pack("3").DataVo().buyCount, 1);
}

// Each pack of the content, bought through the store, charges its own row's price and pays exactly
// its own goods, a box as what it held.
TEST_F(LimitedPacks, EachPaysItsOwnGoodsForItsOwnPrice) {
    BootAt(3);
    for (const PackLimitTimeCfg& row : PackLimitTimeCfgMgr::Instance().Dict()) {
        // The pack is built straight from its row with a fresh record, so rows of other islands
        // are covered as well, although the player stands on island 3.
        const auto pack = std::make_shared<PackLimitTimeData>(Offer(row.id, kStartTime), row);
        const Holdings before = Held();
        // The grant runs when the store page is confirmed below. It holds the pack by reference,
        // so the confirmation has to come before this pass ends.
        IAPMgr::Purchase(row.productId, row.price, [&pack](bool) { pack->BuySuccess(); });
        const auto* sheet = UIPage::FindPage("TestStorePage");
        ASSERT_TRUE(sheet && sheet->isActived) << row.id << " is not in the store";
        EXPECT_EQ(sheet->GetNode()->Find("productPrice")->Get<Text>()->GetText(),
                  "$" + FixedText(row.price, 2));
        sheet->GetNode()->Find("storeConfirmBtn")->Get<Button>()->onClick.Emit();

        Holdings expected = before;
        for (int i = 0; i < std::ssize(pack->GetRewardDatas()); ++i) {
            // Read after the purchase, when a box must have its real content; a null here means
            // that nothing was settled for this slot.
            const RewardList* paid = pack->GetRealRewardByIndex(i);
            ASSERT_TRUE(paid) << row.id;
            for (const RewardData& reward : *paid) {
                EXPECT_NE(reward.propType, PropType::BoxRandomProp) << row.id;
                // These two kinds are held under param 0, so the reward's own param is left out of
                // the key. Otherwise the maps would differ even when the amounts agree.
                const bool isPlain =
                    reward.propType == PropType::Diamond || reward.propType == PropType::EquipExp;
                expected[{reward.propType, isPlain ? 0 : reward.param}] += reward.propNum;
            }
        }
        EXPECT_EQ(Held(), expected) << row.id;
    }
}

}  // namespace
