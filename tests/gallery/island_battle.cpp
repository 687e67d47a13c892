#include "cards/cards_mgr.h"
#include "drive/gallery.h"
#include "engine/draw/image.h"
#include "islands/building/building_type.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/island_shop.h"
#include "modes/island_battle/stage_skip.h"
#include "modes/island_battle/ui/buy_item_dialog.h"
#include "modes/island_battle/ui/skip_stage_dialogs.h"
#include "modes/island_battle/ui/treasure_dialogs.h"
#include "rewards/bag/bag_mgr.h"

namespace {

/// The second sea, from island 12 on the first tab.
constexpr int kSea = 2;

BattleIsland& TheRun() {
    return *Game::battleIsland;
}

/// A run from its first stage, also when one opened before has played this sea already.
void FreshRun() {
    if (!TheRun().Enter(kSea)) TheRun().Refresh(kSea);
}

/// A run under way: five stages won, three treasures taken, one captain fallen, one wounded. The
/// opening begins once it is so.
std::shared_ptr<Card> RunUnderWay() {
    FreshRun();
    for (int won = 0; won < 5; ++won) TheRun().PassStage();
    for (int id : {2001, 3001, 3011}) TheRun().AddTreasure(id);
    const CardList crew = Game::cardsMgr()->OwnedCards();
    crew[0]->SaveHp(0);
    crew[1]->SaveHp(crew[1]->GetHp() * 0.4);
    Game::bagMgr->AddBagProp(PropType::IsLandCoin, 2460);
    Gallery::BeginOpening();
    return crew[0];
}

}  // namespace

GALLERY_PAGE(BattleIsLandPage) {
    RunUnderWay();
    UIPage::ShowPage("BattleIsLandPage", kSea);
}

/// The end of a run: every stage won, with a treasure for each, the challenges' and the draws'.
GALLERY_PAGE(BattleIsLandPage_RunEnd) {
    FreshRun();
    while (TheRun().CurStage() <= BattleIsland::StageCount) TheRun().PassStage();
    for (int i = 0; i < 28; ++i) TheRun().AddTreasure(i % 3 == 0 ? 2001 + i % 9 : 3001 + i % 14);
    UIPage::ShowPage("BattleIsLandPage", kSea);
}

/// An island fight as it opens: the wounded crew, and the opening volley landing on the enemy.
GALLERY_PAGE(BattlePage_Island) {
    RunUnderWay();
    TheRun().AddTreasure(3003);
    std::vector<int>& team = TheRun().GetTeam();
    const CardList crew = Game::cardsMgr()->OwnedCards();
    for (size_t slot = 0; slot < team.size(); ++slot) team[slot] = crew[slot + 1]->GetId();
    Game::ShowBattleScene(TheRun().GetBattleData(), {}, BuildingType::None);
    Player::Tap("battleBtnGo");
    Player::Wait(1.2);
}

GALLERY_PAGE(TreasureSelectDialog) {
    RunUnderWay();
    TreasureSelectDialog::Open(TreasureSelectDialog::Mode::StageReward, {2002, 3003, 3011}, {});
    Player::Wait(0.5);
}

GALLERY_PAGE(TreasureSelectDialog_Advert) {
    RunUnderWay();
    TreasureSelectDialog::Open(TreasureSelectDialog::Mode::AdReward, {}, {});
    Player::Wait(0.5);
}

GALLERY_PAGE(TreasureBagDialog) {
    RunUnderWay();
    UIPage::ShowPage("TreasureBagDialog");
}

GALLERY_PAGE(TreasureBagDialog_Empty) {
    FreshRun();
    UIPage::ShowPage("TreasureBagDialog");
}

GALLERY_PAGE(IslandBattleCardDialog) {
    RunUnderWay();
    UIPage::ShowPage("IslandBattleCardDialog");
}

GALLERY_PAGE(CardReviveDialog) {
    UIPage::ShowPage("CardReviveDialog", RunUnderWay());
}

GALLERY_PAGE(CardReviveShowDialog) {
    auto* show = UIPage::ShowPage("CardReviveShowDialog", RunUnderWay());
    Player::Wait(0.5);
    // Held halfway, before the full bar closes it.
    for (Image* bar : show->GetNode()->GetAllInChildren<Image>()) Tweens::Kill(bar);
}

GALLERY_PAGE(IslandShopDialog) {
    RunUnderWay();
    IslandShop::Slots()[IslandShop::CardSlots + 4].Buy();
    UIPage::ShowPage("IslandShopDialog");
}

GALLERY_PAGE(SkipStageDialog) {
    FreshRun();
    UIPage::ShowPage("SkipStageDialog");
}

GALLERY_PAGE(SkipStageDialog_Used) {
    FreshRun();
    TheRun().SetSkipCount(1);
    UIPage::ShowPage("SkipStageDialog");
}

GALLERY_PAGE(SkipStageRewardDialog) {
    FreshRun();
    const auto skip = std::make_shared<StageSkip>(TheRun().GetSkipStage());
    skip->Begin();
    for (std::vector<int> offer; skip->TakeNext(offer);) skip->Advance();
    UIPage::ShowPage("SkipStageRewardDialog", SkipStageRewardDialog::Param{skip, true});
}

GALLERY_PAGE(BuyItemDialog) {
    RunUnderWay();
    BuyItemDialog::Show(BagPropVo(PropType::Card, 1, 38), IslandShop::cardCost,
                        BuyItemType::IslandCoin, {});
}
GALLERY_PAGE(BuyItemDialog_Prop) {
    RunUnderWay();
    BuyItemDialog::Show(BagPropVo(PropType::NormalRecruitTicket, 10), 600, BuyItemType::IslandCoin,
                        {});
}
