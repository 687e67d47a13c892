#include "modes/island_battle/ui/treasure_dialogs.h"

#include "base/random.h"
#include "battle/battle_mgr.h"
#include "cards/cards_mgr.h"
#include "config/battle_tables.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/ui/island_card_dialogs.h"
#include "rewards/reward_data.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TreasureItem);
REGISTER_COMPONENT(TreasureSelectDialog);
REGISTER_COMPONENT(TreasureRandomDialog);
REGISTER_COMPONENT(TreasureBagDialog);

namespace {

constexpr float kSlideHeight = 1080;
constexpr float kSlideInTime = 0.3f;
constexpr float kSlideOutTime = 0.2f;
constexpr float kAfterClosing = 0.5f;
/// The healed crew is seen getting better before the fight's result comes.
constexpr float kAfterHealing = 2;

BattleIsland& TheRun() {
    return *Game::battleIsland;
}

/// Runs the opener's next step once, however the choice ended.
void RunClosedCallbackAfter(float seconds) {
    auto next = std::exchange(TreasureSelectDialog::OnClosedCallback, {});
    if (next) Tweens::Delay(nullptr, seconds, std::move(next));
}

}  // namespace

void TreasureItem::SetTreasure(const BattleTreasure& treasure) {
    battleTreasure = treasure;
    bgQuanlityProp->SetSprite(
        fmt::format("Kit/quality_{}", static_cast<int>(treasure.GetQuality())));
    iconImg->SetSprite(treasure.GetIconSprite());
    nameText->SetText(treasure.GetName());
    desText->SetText(treasure.GetDescription());
}

void TreasureItem::UpdateItem(const BattleTreasure& treasure) {
    SetTreasure(treasure);
    ShowTakeButtons(false, false);
}

void TreasureItem::ShowTakeButtons(bool isTake, bool isAdvert) {
    const bool isVip = Game::user->IsVip();
    takeGo->SetActive(isTake && !isAdvert);
    adGo->SetActive(isTake && isAdvert && !isVip);
    vipGo->SetActive(isTake && isAdvert && isVip);
}

Vec2 TreasureItem::GetIconPosition() const {
    return iconImg->GetNode()->WorldPosition();
}

void TreasureItem::Take() {
    if (auto callback = std::exchange(OnClickedCallback, {})) callback();
}

void TreasureItem::OnTakeClicked() {
    if (OnTake) OnTake();
}

void TreasureItem::OnAdClicked() {
    const int id = battleTreasure ? battleTreasure->GetId() : 0;
    AdMgr::ShowVideoAd(this, fmt::format("treasure_select_{}", id), [this] { Take(); });
}

void TreasureItem::OnVipGetClicked() {
    Take();
}

void TreasureSelectDialog::Open(Mode mode, std::vector<int> offered,
                                std::function<void()> onClosed) {
    showMode = mode;
    OnClosedCallback = std::move(onClosed);
    ShowPage<TreasureSelectDialog>(std::move(offered));
}

void TreasureSelectDialog::OnCreate() {
    treasureItems = contentTf->GetAllInChildren<TreasureItem>();
    adTreasureItems = adContentTf->GetAllInChildren<TreasureItem>();
    for (size_t k = 0; k < treasureItems.size(); ++k) {
        treasureItems[k]->OnTake = [this, k] { OnItemClicked(int(k)); };
    }
}

void TreasureSelectDialog::Refresh() {
    ids.clear();
    isTaken = false;
    const bool isAdvert = showMode == Mode::AdReward;
    contentTf->SetActive(!isAdvert);
    adContentTf->SetActive(isAdvert);
    if (isAdvert) {
        for (size_t k = 0; k < adTreasureItems.size(); ++k) {
            const BattleTreasure treasure(adTreatureIds[k]);
            TreasureItem& item = *adTreasureItems[k];
            item.SetTreasure(treasure);
            item.ShowTakeButtons(true, true);
            item.OnClickedCallback = [this, treasure] { AddAdTreasureEffect(treasure); };
        }
        return SlideIn(*adContentTf);
    }
    ids = Data<std::vector<int>>();
    // A draw that found nothing leaves its slot out.
    for (size_t k = 0; k < treasureItems.size(); ++k) {
        TreasureItem& item = *treasureItems[k];
        item.GetNode()->SetActive(k < ids.size());
        if (k >= ids.size()) continue;
        item.SetTreasure(BattleTreasure(ids[k]));
        item.ShowTakeButtons(true, false);
    }
    SlideIn(*contentTf);
}

void TreasureSelectDialog::SlideIn(Node& content) {
    content.SetAnchoredPosition({content.AnchoredPosition().x, kSlideHeight});
    Tweens::MoveAnchoredY(&content, 0, kSlideInTime);
}

void TreasureSelectDialog::OnItemClicked(int index) {
    if (isTaken || index < 0 || index >= int(ids.size())) return;
    isTaken = true;
    const int id = ids[index];
    TheRun().TakeTreasure(id);
    AudioMgr::PlaySound(SoundDefine::TreasureTaken);
    RewardFlyMgr::FlyReward(RewardData(PropType::Treasure, 1.0, id),
                            treasureItems[index]->GetIconPosition());
    Tweens::MoveAnchoredY(contentTf.Get(), -kSlideHeight, kSlideOutTime).OnComplete([this] {
        CloseSelectPage();
    });
}

void TreasureSelectDialog::CloseSelectPage() {
    // However a choice of treasures ends, it is over: closed before the page below comes back,
    // which would otherwise offer it again.
    if (showMode == Mode::StageReward) TheRun().CloseTreasureChoice();
    Close();
    RunClosedCallbackAfter(kAfterClosing);
}

void TreasureSelectDialog::OnCloseClicked() {
    CloseSelectPage();
}

void TreasureSelectDialog::OnCardsClicked() {
    ShowPage("IslandBattleCardDialog");
}

void TreasureSelectDialog::OnBagClicked() {
    ShowPage("TreasureBagDialog");
}

void TreasureSelectDialog::AddAdTreasureEffect(const BattleTreasure& treasure) {
    switch (treasure.GetSkillType()) {
        case SkillType::BattleRevive: {
            const std::shared_ptr<Card> card = TheRun().ReviveOneFallen();
            if (!card) return CloseSelectPage();
            CardReviveShowDialog::OnFinished = [this] { CloseSelectPage(); };
            ShowPage<CardReviveShowDialog>(card);
            return;
        }
        case SkillType::BattleHeal:
            Game::battleMgr->HealMyUnits(treasure.GetValue(), treasure.GetHitEffectRes(),
                                         treasure.GetHitEffectAnimationName());
            Close();
            RunClosedCallbackAfter(kAfterHealing);
            return;
        default: return;
    }
}

void TreasureRandomDialog::Refresh() {
    const bool isVip = Game::user->IsVip();
    vipGetBtnGo->SetActive(isVip);
    adGetBtnGo->SetActive(!isVip);
    vipBtnGo->SetActive(!isVip);
}

void TreasureRandomDialog::RandomTreasure() {
    const std::optional<std::vector<int>> offer = TheRun().UseTreasureDraw();
    Close();
    if (offer) TreasureSelectDialog::Open(TreasureSelectDialog::Mode::StageReward, *offer, {});
}

void TreasureRandomDialog::OnAdClicked() {
    AdMgr::ShowVideoAd(this, "island_random_treasure", [this] { RandomTreasure(); });
}

void TreasureRandomDialog::OnVipClicked() {
    RandomTreasure();
}

void TreasureBagDialog::Refresh() {
    contentRoot->Fill<TreasureItem>(TheRun().OwnedTeasures());
}
