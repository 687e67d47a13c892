#include "modes/island_battle/ui/island_card_dialogs.h"

#include "cards/card_order.h"
#include "cards/cards_mgr.h"
#include "cards/skill/ui/card_skill_item.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "engine/animation/skeleton.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/prop_type.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"
#include "ui/widgets/progress_bar.h"

REGISTER_COMPONENT(IslandCardItem);
REGISTER_COMPONENT(IslandBattleCardDialog);
REGISTER_COMPONENT(CardReviveDialog);
REGISTER_COMPONENT(CardReviveShowDialog);

namespace {

constexpr float kFillTime = 1;
constexpr float kPopTime = 0.3f;

}  // namespace

void IslandCardItem::InitCard(std::shared_ptr<Card> shown) {
    cardEvents.Clear();
    card = std::move(shown);
    if (!card) return;
    cardShowItem->InitWithInfo(card);
    const CardSkillList skills = card->GetBattleSkills();
    const auto views = skillItems->GetAllInChildren<CardSkillItem>();
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->GetNode()->SetActive(i < skills.size());
        if (i < skills.size()) views[i]->InitSkill(skills[i]);
    }
    cardEvents.On(*card, Card::Event::SkinChanged, this, &IslandCardItem::OnSkinChanged);
    OnEnable();
    ShowKeptHp();
}

void IslandCardItem::OnSkinChanged(ModelBase&, const IEventParam*) {
    if (card) cardShowItem->InitWithInfo(card);
}

void IslandCardItem::OnEnable() {
    if (!card) return;
    powerProp->SetText(
        Tools::ToDisplayUnit(card->GetPower() * Game::battleIsland->GetPowerRate(*card)));
}

void IslandCardItem::Update() {
    if (card && isUpdating) ShowKeptHp();
}

void IslandCardItem::ShowKeptHp() {
    const double share = std::min(card->GetHpPercent(), 1.0);
    deathGo->SetActive(BattleIsland::IsDead(*card));
    hpImg->SetValue(share);
    percentText->SetText(fmt::format("{}%", RoundToInt(share * 100)));
    inBattleProp->SetActive(Game::battleIsland->IsInTeam(card->GetId()));
}

void IslandCardItem::OnClicked() {
    if (!card) return;
    if (BattleIsland::IsDead(*card)) return void(UIPage::ShowPage<CardReviveDialog>(card));
    UIPage::ShowPage<CardDetailDialog>(card)->ShowInfoWithTreasure();
}

void IslandBattleCardDialog::Refresh() {
    SortCardItems();
}

void IslandBattleCardDialog::SortCardItems() {
    // A captain won meanwhile is listed at once, in its place by power.
    CardList cards = Game::cardsMgr()->OwnedCards();
    SortByPower(cards);
    root->Fill<IslandCardItem>(cards);
}

void CardReviveDialog::Refresh() {
    card = Data<std::shared_ptr<Card>>();
    if (card) cardItem->InitCard(card);
    reviveBtn->SetInteractableWithGray(Game::user->IsDiamondEnough(BattleIsland::ReviveCost));
    costText->Show(PropType::Diamond, BattleIsland::ReviveCost);
}

void CardReviveDialog::OnReviveClicked() {
    if (!card || !BattleIsland::Revive(*card)) return;
    Close();
    ShowPage<CardReviveShowDialog>(card);
}

void CardReviveShowDialog::Refresh() {
    const auto card = Data<std::shared_ptr<Card>>();
    if (card) cardShowItem->InitCard(card);
    cardShowItem->isUpdating = false;
    anim->SetAnimation(0, "animation", false);
    AudioMgr::PlaySound(SoundDefine::CardRevived);
    hpBarImg->SetFillAmount(0);
    Tweens::Fill(hpBarImg.Get(), 1, kFillTime).OnComplete([this] {
        Close();
        if (auto finished = std::exchange(OnFinished, {})) finished();
    });
    Node* item = cardShowItem->GetNode();
    item->SetScale(0.f);
    Tweens::Scale(item, 1.f, kPopTime).SetEase(Ease::OutBack);
}
