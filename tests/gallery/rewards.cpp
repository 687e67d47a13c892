/*
 * Opens one reward or bag dialog per gallery page. The mid-game block pushes a set of props into
 * the record, and the pages that look a prop up through Game::bagMgr rely on those entries. The
 * reward pages build their loot in place and take nothing from the bag.
 */
#include "config/localization.h"
#include "drive/gallery.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/ui/confirm_reward_dialog.h"
#include "rewards/ui/show_rewards_dialog.h"

namespace {

RewardList SomeLoot() {
    using enum PropType;
    return {{Coin, 12500},       {Diamond, 60},         {Rum4Hour, 2},  {PremiumRecruitTicket, 3},
            {CardShard, 10, 55}, {UKCardShard, 5},      {Card, 1, 30},  {Equip, 1, 401},
            {Coin12Hour, 1},     {BoxRandomProp, 1, 2}, {EquipExp, 300}};
}

// Looks the stack up by type and parameter, so it relies on the entry {CardShard, 45, 55} seeded
// below. Changing the 55 in one place means changing it in the other.
std::shared_ptr<BagProp> CaptainShards() {
    return Game::bagMgr->GetMultiplePropByTypeParam(PropType::CardShard, 55);
}

}  // namespace

GALLERY_PAGE(ShowRewardsDialog) {
    ShowRewardsDialog::ShowRewards(SomeLoot());
    Player::Wait(3);
}
GALLERY_PAGE(ConfirmRewardDialog) {
    ConfirmRewardDialog::Show(Localization::Get("ExchangeConfirmDialog_title"), SomeLoot(),
                              [](bool) {});
}

MID_GAME(Bag) {
    using enum PropType;
    const BagPropVo props[] = {
        {CardShard, 45, 55},        {SSCardShard, 35, 101}, {UniversalCardShard, 22},
        {SpainCardShardA, 6},       {EconomyCardShard, 9},  {CardShardSelectBox, 3},
        {SSCardShardSelectBox, 20}, {Rum12Hour, 1},         {Vip, 1}};
    for (const BagPropVo& prop : props)
        record.bagPropVos.push_back(std::make_shared<BagPropVo>(prop));
}

GALLERY_PAGE(BagDialog) {
    Player::Tap("bagGo");
}
GALLERY_PAGE(BagItemInfoDialog) {
    CaptainShards()->ShowInfoDialog(false);
}
GALLERY_PAGE(SaltCardShardDialog) {
    UIPage::ShowPage("SaltCardShardDialog", CaptainShards());
}
GALLERY_PAGE(ShardBoxDialog) {
    // Needs the CardShardSelectBox entry of the seeded bag, because the result is dereferenced at
    // once.
    Game::bagMgr->GetSinglePropByType(PropType::CardShardSelectBox)->ShowInfoDialog(false);
    Player::Tap("addBtn#2");
}
GALLERY_PAGE(SSShardBoxDialog) {
    Game::bagMgr->GetSinglePropByType(PropType::SSCardShardSelectBox)->ShowInfoDialog(false);
}
GALLERY_PAGE(ShardCardSelectDialog) {
    UIPage::ShowPage("ShardCardSelectDialog", 1);
    Player::Tap("cardFace#3");
}
GALLERY_PAGE(PropInfoDialog) {
    // Coin4Hour is not among the seeded props, so this one is made on the spot.
    UIPage::ShowPage("PropInfoDialog", BagProp::Make(PropType::Coin4Hour, 2));
}
GALLERY_PAGE(BoxRandomPropInfoDialog) {
    RewardData(PropType::BoxRandomProp, 1, 2).ShowRewardPropInfo();
}
GALLERY_PAGE(CardRewardDialog) {
    RewardData(PropType::Card, 2, 30).ShowRewardPropInfo();
}
