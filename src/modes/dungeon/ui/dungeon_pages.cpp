/*
 * Runs the screens around a dungeon level: the ladder of the window's levels, the dialogs that
 * close a won or lost level, and the dialog that sells the pass. The dungeon model owns the
 * progress; cells keep a copy of what they draw and refresh it when the model reports a changed
 * level, a doubled reward or a bought pass. A level is started through PlayLevel, whether from the
 * ladder's button, a cell or a retry. After a win the current level moves on as the success dialog
 * closes, so whatever concerns the won level has to be done before that.
 */
#include "modes/dungeon/ui/dungeon_pages.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ad_mgr.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"

REGISTER_COMPONENT(DungeonChallengePage);
REGISTER_COMPONENT(DungeonLevelItem);
REGISTER_COMPONENT(DungeonRewardItem);
REGISTER_COMPONENT(DungeonChallengeSuccessDialog);
REGISTER_COMPONENT(DungeonChallengeFailDialog);
REGISTER_COMPONENT(DungeonTokenBuyDialog);

namespace {

// Evaluated as a static initialiser, so the product is put on offer without waiting for a page to
// open.
const bool kTokenOffered = IAPMgr::OfferConsumable(
    {DungeonMgr::kTokenProductId, "DungeonTokenBuyDialog_title", DungeonMgr::kTokenPrice});

// The wait that lets the chain of the newly current level finish "dakai" before its cell redraws.
// The cell after it waits as long before it shows its own chain.
constexpr float kChainSeconds = 0.7f;
constexpr float kSideSlideSeconds = 0.5f;
// Horizontal offsets for the left piece, negated or mirrored for the right one: left slides from
// -300 to 127, right from 300 to -127.
constexpr float kSideFrom = 300;
constexpr float kSideTo = 127;
constexpr float kSideY = 110;

// Reads the global at each call, so the model must exist before a page or cell here is used.
DungeonMgr& Dungeon() {
    return *Game::dungeonMgr;
}

}  // namespace

// The ladder.

void DungeonChallengePage::Active() {
    UIPage::Active();
    // Filled at every showing: a new window in the same run brings levels of its own.
    FillLevels();
    const int cur = Dungeon().CurLevel();
    const int max = Dungeon().GetMaxChallengeLevel();
    const bool isAllPassed = cur > max;
    // The fillers at the top shift the rows: with 4 of them, level 3 sits at index 4 + 2 = 6. Once
    // all is passed the last level is the target, as the current one has no row. The max keeps a
    // level of 0 on the first real row.
    listAdapter->ScrollToIndex(isAllPassed ? max + inPreCount - 1
                                           : inPreCount + std::max(cur - 1, 0));
    // Grey once every level is passed, but still tappable, so that it can say why.
    playBtn->SetGray(isAllPassed);

    // The pieces are put back outside first, because an earlier showing left them at the end of
    // their slide.
    leftTf->SetAnchoredPosition({-kSideFrom, kSideY});
    rightTf->SetAnchoredPosition({kSideFrom, kSideY});
    Tweens::MoveAnchoredX(leftTf.Get(), kSideTo, kSideSlideSeconds).SetEase(Ease::OutBack);
    Tweens::MoveAnchoredX(rightTf.Get(), -kSideTo, kSideSlideSeconds).SetEase(Ease::OutBack);
    // Called directly so that the time label is right at once, not just from the next tick.
    TickPerSecond();
}

void DungeonChallengePage::TickPerSecond() {
    const int64_t left = Dungeon().ActivityEndCountDown();
    timeText->SetText(Dungeon().IsActive() ? Tools::FormatTimeDayMinuteSecDesc(left)
                                           : Localization::Get("common_activity_end"));
}

// An empty optional stands for a filler. The resize appends the lower ones: ten rows make 4 + 10 +
// 4 = 18 entries. The scroll index in Active depends on this layout.
void DungeonChallengePage::FillLevels() {
    std::vector<std::optional<ActivityDungeonStageCfg>> entries(inPreCount);
    for (const ActivityDungeonStageCfg& row : Dungeon().GetRewardCfgs()) entries.emplace_back(row);
    entries.resize(entries.size() + inPreCount);
    listAdapter->Fill<DungeonLevelItem>(entries);
}

void DungeonChallengePage::OnPlayClicked() {
    // PlayLevel stays silent about a level without a row, so the finished ladder is explained
    // here.
    if (Dungeon().CurLevel() > Dungeon().GetMaxChallengeLevel()) {
        TipMgr::Show(Localization::Get("DungeonChallengePage_allPassed"));
        return;
    }
    PlayLevel(Dungeon().CurLevel());
}

// Both checks come before Close, so that a refused level leaves the ladder open.
void DungeonChallengePage::PlayLevel(int level) {
    if (!Dungeon().IsActive()) {
        TipMgr::Show(Localization::Get("common_activity_end"));
        return;
    }
    if (!Dungeon().GetStageCfg(level)) return;
    Close();
    Log::Info("PlayLevel {}", level);
    Game::PlayDungeon(level);
}

void DungeonChallengePage::OnTokenClicked() {
    UIPage::ShowPage<DungeonTokenBuyDialog>();
}

void DungeonChallengePage::OnCloseClicked() {
    Game::ExitDungeon();
    Close();
}

void DungeonChallengePage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("KnifeChallenge_title"),
                            Localization::Get("KnifeChallenge_des"));
}

// A level.

void DungeonLevelItem::OnCreate() {
    // Subscribed once per cell, not per row. A reused cell goes on listening, so the handler
    // compares the event with the row held at that moment.
    Dungeon().On(DungeonMgr::Event::LevelChanged, this, &DungeonLevelItem::OnLevelChanged);
}

void DungeonLevelItem::UpdateItem(const std::optional<ActivityDungeonStageCfg>& row) {
    // Stored even when empty: a filler must forget its former row, or taps and level events would
    // still act on it.
    stageCfg = row;
    titleGo->SetActive(!row);
    normalGo->SetActive(row.has_value());
    if (row) UpdateShow();
}

// Draws the cell from the model's current level. With level 5 current, 1 to 4 are unmasked, 5 is
// highlighted, 6 is masked and wears the chain, and 7 onwards are just masked. Debug mode
// highlights whatever the level.
void DungeonLevelItem::UpdateShow() {
    if (!stageCfg) return;
    DungeonMgr& dungeon = Dungeon();
    const int cur = dungeon.CurLevel();
    const int level = stageCfg->level;
    maskGo->SetActive(cur < level);

    leftItem->Show(level, false);
    rightItem->Show(level, true);
    const bool isCurrent = cur == level || dungeon.IsDebug;
    curSelectedImg->SetActive(isCurrent);
    itembgImg->SetActive(!isCurrent);
    // The level's play control stands on the highlight: only the current level is played here.
    playGo->SetActive(isCurrent);
    const bool isNext = cur + 1 == level;
    lianTiaoSke->SetActive(isNext);
    if (isNext) GetNode()->SetAsLastSibling();
    stageText->SetText(std::to_string(level));
    stage2Text->SetText(std::to_string(level));
}

// Receives the new current level. On a step from 4 to 5, cell 5 opens its chain and redraws later,
// cell 4 drops its highlight at once, and cell 6 gets its chain after the same wait. Other cells
// need no change.
void DungeonLevelItem::OnLevelChanged(int level) {
    if (!stageCfg) return;
    const int own = stageCfg->level;
    if (level == own) {
        lianTiaoSke->Play("dakai");
        // UpdateShow hides the chain of a level that is no longer next, so an immediate call would
        // cut the animation off.
        Tweens::Delay(this, kChainSeconds, [this] { UpdateShow(); });
    } else if (level == own + 1) {
        UpdateShow();
    } else if (level + 1 == own) {
        Tweens::Delay(this, kChainSeconds, [this] {
            GetNode()->SetAsLastSibling();
            lianTiaoSke->SetActive(true);
            lianTiaoSke->Play("guanbi");
        });
    }
}

void DungeonLevelItem::OnClicked() {
    if (!stageCfg) return;
    if (auto* page = UIPage::FindPage<DungeonChallengePage>()) page->PlayLevel(stageCfg->level);
}

void DungeonLevelItem::OnTokenClicked() {
    UIPage::ShowPage<DungeonTokenBuyDialog>();
}

// A reward.

void DungeonRewardItem::OnCreate() {
    Dungeon().On(DungeonMgr::Event::RewardDoubled, this, &DungeonRewardItem::OnRewardDoubled);
    Dungeon().On(DungeonMgr::Event::TokenBuyed, this, &DungeonRewardItem::OnTokenBuyed);
}

// Level and IsAdv become the key by which later events and taps look up the reward. Without a
// reward the cell falls back to a default prop type and a count of 0.
void DungeonRewardItem::Show(int level, bool isAdv) {
    Level = level;
    IsAdv = isAdv;
    const std::optional<RewardData> reward = Dungeon().GetLevelReward(level, isAdv);
    propType = reward ? reward->propType : PropType{};
    rewardIcon->InitPropItem(propType);
    SetCount(reward ? static_cast<int>(reward->propNum) : 0);
    SetState(Dungeon().GetChallengeRewardState(level, isAdv));
}

void DungeonRewardItem::SetCount(int value) {
    count = value;
    Tweens::Kill(countText.Get());
    // A doubling animation may have left the label enlarged, and the cell may now hold another
    // reward.
    countText->GetNode()->SetScale(1);
    countText->SetText("x" + std::to_string(count));
}

// At most one of the three marks shows, and the icon pulses just while the reward can be
// collected.
void DungeonRewardItem::SetState(RewardState value) {
    state = value;
    lockGo->SetActive(value == RewardState::Locked);
    okGo->SetActive(value == RewardState::Collected);
    redGo->SetActive(value == RewardState::CanCollect);
    rewardScaleAction->Get<BhvScalePingPong>()->SetPlaying(value == RewardState::CanCollect);
}

void DungeonRewardItem::OnRewardDoubled(int level) {
    if (level != Level || Level == 0) return;
    const std::optional<RewardData> doubled = Dungeon().GetLevelReward(Level, IsAdv);
    // The count changes at once, while the label follows when it has grown to double size. A tap
    // during the animation therefore already works with the new amount.
    if (doubled) count = static_cast<int>(doubled->propNum);
    Node* label = countText->GetNode();
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(label, 2, 0.3f))
        .AppendCallback([this] { countText->SetText("x" + std::to_string(count)); })
        .Append(Tweens::Scale(label, 1, 0.2f));
}

void DungeonRewardItem::OnTokenBuyed() {
    // A bought pass can change what may be collected, so the state is asked for anew. Level 0
    // means that the cell has not been given a reward yet.
    if (Level > 0) SetState(Dungeon().GetChallengeRewardState(Level, IsAdv));
}

void DungeonRewardItem::OnClicked() {
    // The model is asked again instead of relying on the state last drawn.
    if (Level == 0 || Dungeon().GetChallengeRewardState(Level, IsAdv) != RewardState::CanCollect) {
        BagProp::Make(propType, count, 0)->ShowInfoDialog(true);
        return;
    }
    // The model says what is due now; a cell may have been filled before the window changed.
    const std::optional<RewardData> paid = Dungeon().CollectChallengeReward(Level, IsAdv);
    if (!paid) return;
    // Flies the amount the model paid, which can differ from the count drawn on the cell.
    RewardFlyMgr::FlyReward(*paid, *GetNode());
    SetState(Dungeon().GetChallengeRewardState(Level, IsAdv));
}

// The end of a level.

void DungeonChallengeSuccessDialog::Active() {
    UIPage::Active();
    DungeonMgr& dungeon = Dungeon();
    // Still the level just won, since CloseDialog has not moved it on yet.
    const int cur = dungeon.CurLevel();
    const bool hasToken = dungeon.IsTokenActive();
    advGo->SetActive(hasToken);
    if (const auto normal = dungeon.GetChallengeReward(cur, false)) {
        // The amount is cut to a whole number, as on the ladder's cells: 2.7 shows as 2.
        item->UpdateItem(
            RewardData(normal->propType, static_cast<double>(static_cast<int>(normal->propNum))));
    }
    if (const auto advanced = dungeon.GetChallengeReward(cur, true); hasToken && advanced) {
        advItem->UpdateItem(*advanced);
    }
    const ActivityDungeonStageCfg* row = dungeon.GetStageCfg(cur);
    const bool isDouble = row && row->isDouble;
    normalGo->SetActive(!isDouble);
    doubleGo->SetActive(isDouble);
}

void DungeonChallengeSuccessDialog::OnContinueClicked() {
    CloseDialog();
}

void DungeonChallengeSuccessDialog::CloseDialog() {
    // Comes before the ladder is shown, because its Active reads the current level to scroll and
    // to draw.
    Dungeon().SetCurLevel(Dungeon().CurLevel() + 1);
    Close();
    UIPage::ShowPage<DungeonChallengePage>();
}

void DungeonChallengeSuccessDialog::OnAdClick() {
    // A VIP gets the doubling without an ad. For others it waits for the ad's callback, and the
    // dialog stays open until then.
    if (Game::user->IsVip()) return DoubleReward();
    AdMgr::ShowVideoAd(this, "dungeon_rewardx2", [this] { DoubleReward(); });
}

void DungeonChallengeSuccessDialog::DoubleReward() {
    // Must precede CloseDialog: after winning level 5, the reverse order would mark level 6.
    Dungeon().MarkDoubleRewarded(Dungeon().CurLevel());
    CloseDialog();
}

void DungeonChallengeFailDialog::OnRetryClicked() {
    Close();
    // Through the ladder, which a level closes as it starts. A level that cannot be played again,
    // its window being over, leaves the player on the ladder, whose red button leads out: the
    // lost level's own flag has no result left to show.
    UIPage::ShowPage<DungeonChallengePage>()->OnPlayClicked();
}

void DungeonChallengeFailDialog::OnOkClicked() {
    // The current level is untouched, so the ladder reopens at the lost one.
    Close();
    UIPage::ShowPage<DungeonChallengePage>();
}

// The vault pass.

void DungeonTokenBuyDialog::GetAdvRewards(RewardList& passed, RewardList& ahead) const {
    Dungeon().GetAdvRewards(passed, ahead);
}

bool DungeonTokenBuyDialog::IsTokenActive() const {
    return Dungeon().IsTokenActive();
}

std::string DungeonTokenBuyDialog::GetTokenProduceId() const {
    return Dungeon().GetTokenProduceId();
}

float DungeonTokenBuyDialog::GetTokenPrice() const {
    return Dungeon().GetTokenPrice();
}

MiniGameTokenDialog::TokenGrant DungeonTokenBuyDialog::GetTokenGrant() const {
    // The grant captures nothing and looks the model up when it runs, so it does not depend on
    // this dialog still being open.
    return [] { Dungeon().MarkKnifeTokenBuyed(); };
}
