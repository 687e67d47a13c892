#include "modes/island_battle/ui/battle_island_page.h"

#include "battle/battle_data.h"
#include "battle/ui/battle_info_dialog.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_head.h"
#include "config/battle_tables.h"
#include "engine/widgets/scroll_view.h"
#include "islands/building/building_type.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/ui/treasure_dialogs.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(IslandStageItem);
REGISTER_COMPONENT(BattleIsLandPage);

namespace {

constexpr float kDotsStart = 0.2f;
constexpr float kDotInterval = 0.3f;
constexpr float kDotOverlap = 0.8f;
constexpr float kBreathAlpha = 0.7f;
constexpr float kBreathTime = 1;
constexpr float kScrollTime = 0.3f;

BattleIsland& TheRun() {
    return *Game::battleIsland;
}

void Toast(const char* key) {
    TipMgr::Show(Localization::Get(key));
}

/// Opens the fight's information, whose start plays it and then reports the outcome.
void OfferFight(const std::shared_ptr<BattleData>& battle, std::function<void(bool)> onResult) {
    BattleInfoDialog::OnClickBattle = [battle, onResult] {
        Game::ShowBattleScene(battle, onResult, BuildingType::None);
    };
    UIPage::ShowPage<BattleInfoDialog>(battle);
}

}  // namespace

void IslandStageItem::SetIslandBattleCfg(int number, const IsLandBattleCfg* cfg) {
    stage = number;
    nameText->SetText(std::to_string(number));
    placeText->SetText(cfg ? Localization::Get(cfg->name) : std::string());
    bossGo->SetActive(number % 5 == 0);
    UpdateState();
}

void IslandStageItem::SetIcon(const char* sprite) {
    iconImg->SetSprite(sprite);
}

void IslandStageItem::UpdateState() {
    const int current = TheRun().CurStage();
    for (Node* dot : dotImgs->Children()) dot->SetScale(stage < current ? 1.f : 0.f);
    SetIcon(stage < current    ? "Battle/stop_passed"
            : stage == current ? "Battle/stop_next"
                               : "Battle/stop_locked");
    const bool isCurrent = stage == current;
    curGoImg->SetActive(isCurrent);
    curGoDiTf->SetActive(isCurrent);
    if (isCurrent) ShowCurrentState();
    nameText->SetColor(Theme::GetColor(stage > current ? "faded" : "cream"));
}

void IslandStageItem::ShowCurrentState() {
    SetIcon("Battle/stop_next");
    curGoImg->SetActive(true);
    curGoDiTf->SetActive(true);
    if (breathSeq.IsActive()) return;
    breathSeq = Tweens::NewSequence(this)
                    .Append(Tweens::Fade(curGoImg.Get(), kBreathAlpha, kBreathTime))
                    .Append(Tweens::Fade(curGoImg.Get(), 1, kBreathTime))
                    .SetLoops(Tween::kForever);
}

void IslandStageItem::PassStage(std::function<void()> onFinish) {
    const float interval = onFinish ? kDotInterval : 0;
    const Sequence passing = Tweens::NewSequence(this);
    float start = kDotsStart;
    for (Node* dot : dotImgs->Children()) {
        dot->SetScale(0.f);
        passing.Insert(start, Tweens::Scale(dot, 1.f, interval));
        start += kDotOverlap * interval;
    }
    passing.InsertCallback(start, [onFinish] {
        if (onFinish) onFinish();
    });
    SetIcon("Battle/stop_passed");
    curGoImg->SetActive(false);
    curGoDiTf->SetActive(false);
    nameText->SetColor(Theme::GetColor("cream"));
    AudioMgr::PlaySound(SoundDefine::IslandStagePassed);
}

void IslandStageItem::OnClicked() {
    const int current = TheRun().CurStage();
    if (stage > current) return Toast("BattleIsLandPage_tip4");
    if (stage == current && OnClickBattle) OnClickBattle();
}

void BattleIsLandPage::OnCreate() {
    items = stageRow->GetAllInChildren<IslandStageItem>();
    for (IslandStageItem* item : items) item->OnClickBattle = [this] { FightCurrentStage(); };
}

void BattleIsLandPage::Refresh() {
    BattleIsland& island = TheRun();
    island.Enter(Data<int>(island.Difficulty()));
    events.Clear();
    events.On(island, BattleIsland::Event::RandomCountChange, this,
              &BattleIsLandPage::OnRandomCountChange);
    treasureCountProp->SetText(std::to_string(island.LeftTreasureCount()));
    RewardFlyMgr::BattleIsLandShopTran = btnShopGo.Get();
    RewardFlyMgr::BattleIsLandBagTran = btnBagGo.Get();
    ShowTabMask();
    for (size_t i = 0; i < items.size(); ++i) {
        const int stage = int(i) + 1;
        items[i]->SetIslandBattleCfg(
            stage, IsLandBattleCfgMgr::Instance().GetDataByID(island.Difficulty() * 1000 + stage));
    }
    ShowOwnedTreasures();
    ShowChallenge();
    skipBtnGo->SetActive(Game::user->Stage() >= ConstDefine::UnlockEscapeSkipStage);
    TickPerSecond();
    const int current = std::min<int>(island.CurStage(), int(items.size())) - 1;
    Tweens::Delay(this, 0, [this, current] {
        scrollRect->CenterOn(*items[current]->GetNode());
        OfferOpenTreasureChoice();
    });
}

void BattleIsLandPage::OfferOpenTreasureChoice() {
    // A choice that the game ended on: a win's or a free draw's, still owed.
    const std::vector<int> offered = TheRun().OpenTreasureChoice();
    if (offered.empty() || !isActive() || UIPage::IsOpen("TreasureSelectDialog")) return;
    TreasureSelectDialog::Open(TreasureSelectDialog::Mode::StageReward, offered, {});
}

void BattleIsLandPage::Hide() {
    events.Clear();
    UIPage::Hide();
}

void BattleIsLandPage::OnRandomCountChange(int count) {
    treasureCountProp->SetText(std::to_string(count));
}

/// The run's treasures, always in sight: they are what the next fight is fought with.
void BattleIsLandPage::ShowOwnedTreasures() {
    const auto& owned = TheRun().OwnedTeasures();
    shownTreasures = owned.size();
    ownedRow->SetActive(!owned.empty());
    Layout::Fill<Image>(*ownedIcons, owned, [](Image& icon, const BattleTreasure& treasure) {
        icon.SetSprite(treasure.GetIconSprite());
    });
}

void BattleIsLandPage::ShowTabMask() {
    const int tab = TheRun().GetTabIndex();
    topMaskImg->SetActive(tab > 1);
    if (tab > 1) topMaskImg->SetSprite(fmt::format("IslandBattle/sea_{}", tab));
}

void BattleIsLandPage::ShowChallenge() {
    const auto challenge = TheRun().GetChallengeBattleData();
    challengeBtnGo->SetActive(challenge != nullptr);
    if (!challenge || challenge->rightCards.size() <= BattleIsland::FaceSlot) return;
    const auto& face = challenge->rightCards[BattleIsland::FaceSlot];
    if (face) challengeHeadImg->Show(*std::make_shared<Card>(face, true));
}

void BattleIsLandPage::TickPerSecond() {
    timerText->SetText(Tools::ToTimeHMS(TheRun().LeftResetTimeInSeconds()));
    deathIconGo->SetActive(TheRun().HasDeadCard());
    // A treasure may have come from a dialog on top.
    if (TheRun().OwnedTeasures().size() != shownTreasures) ShowOwnedTreasures();
}

void BattleIsLandPage::PassStages(std::vector<int> stages, std::function<void()> onFinish) {
    passing = std::move(stages);
    showing = bool(onFinish);
    PassNextStage(std::move(onFinish));
}

void BattleIsLandPage::PassNextStage(std::function<void()> onFinish) {
    if (passing.empty()) return EndPassing(onFinish);
    const int stage = passing.front();
    passing.erase(passing.begin());
    if (stage < 1 || stage > int(items.size())) return PassNextStage(std::move(onFinish));
    // A skip passes more stages than the sea shows at once; the view follows the one passing, or
    // the show would go on out of sight.
    scrollRect->CenterOn(*items[stage - 1]->GetNode(), kScrollTime);
    items[stage - 1]->PassStage([this, stage, onFinish] {
        if (!passing.empty()) return PassNextStage(onFinish);
        if (stage < int(items.size())) {
            items[stage]->ShowCurrentState();
            scrollRect->CenterOn(*items[stage]->GetNode(), kScrollTime);
        }
        EndPassing(onFinish);
    });
}

void BattleIsLandPage::EndPassing(const std::function<void()>& onFinish) {
    showing = false;
    if (onFinish) onFinish();
}

void BattleIsLandPage::FightCurrentStage() {
    const auto battle = TheRun().GetBattleData();
    if (!battle || TheRun().CurStage() > BattleIsland::StageCount)
        return Toast("BattleIsLandPage_tip1");
    OfferFight(battle, [this](bool isWin) {
        if (isWin) OnStageWon();
    });
}

void BattleIsLandPage::OnStageWon() {
    // The win passed the stage as soon as it was won.
    const int won = TheRun().CurStage() - 1;
    ShowChallenge();
    ShowOwnedTreasures();
    PassStages({won}, {});
}

void BattleIsLandPage::OnFightClicked() {
    FightCurrentStage();
}

void BattleIsLandPage::OnShopClicked() {
    ShowPage("IslandShopDialog");
}

void BattleIsLandPage::OnBagClicked() {
    ShowPage("TreasureBagDialog");
}

void BattleIsLandPage::OnCardsClicked() {
    ShowPage("IslandBattleCardDialog");
}

void BattleIsLandPage::OnRandomClicked() {
    if (TheRun().LeftTreasureCount() < 1) return Toast("BattleIsLandPage_tip2");
    ShowPage("TreasureRandomDialog");
}

void BattleIsLandPage::OnChallengeClicked() {
    const auto challenge = TheRun().GetChallengeBattleData();
    if (!challenge) return ShowChallenge();
    OfferFight(challenge, [this](bool isWin) {
        if (isWin) ShowChallenge();
    });
}

void BattleIsLandPage::OnSkipClicked() {
    // The skip being shown is not spent until its show ends, so it must not be offered twice.
    if (showing) return;
    ShowPage("SkipStageDialog");
}

void BattleIsLandPage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("function_island_battle"),
                            Localization::Get("BattleIsLandPage_tip3"));
}
