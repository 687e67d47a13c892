/*
 * The pages and cells of the conquest's interface: they show what the conquest's manager holds and
 * send the player's taps back to it. From the list of levels a tap leads to the level's goals and
 * on to the battle; a pause, a win or a loss then talks to the running `GameMgr`, which brings the
 * chapter view back. Progress and purchases live in the manager, so a cell's own state is only a
 * copy for drawing, and taps on rewards ask the manager again before anything is paid. Cells
 * already on screen follow its events for a passed level, a doubled reward and a bought token.
 */
#include "modes/conquest/ui/conquest_pages.h"

#include "engine/animation/tween.h"
#include "modes/conquest/level_star.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/conquest/ui/conquest_scene.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ad_mgr.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"

namespace conquest {

REGISTER_COMPONENT(OccupyLevelPage);
REGISTER_COMPONENT(OccupyLevelItem);
REGISTER_COMPONENT(OccupyRewardItem);
REGISTER_COMPONENT(StarRewardItem);
REGISTER_COMPONENT(MissionDialog);
REGISTER_COMPONENT(OccupyPauseDialog);
REGISTER_COMPONENT(OccupySuccessDialog);
REGISTER_COMPONENT(OccupyFailDialog);
REGISTER_COMPONENT(OccupyTokenBuyDialog);
REGISTER_COMPONENT(OccupyBoostBuyDialog);

namespace {

// The two constants exist for their initializers: each offers its product while the program's
// statics are set up, before a dialog here can ask to buy it. The ids and prices are compile-time
// constants, so the order in which other statics are set up does not matter.
const bool kTokenOffered = IAPMgr::OfferConsumable(
    {OccupyBattleMgr::kTokenProductId, "OccupyTokenBuyDialog_title", OccupyBattleMgr::kTokenPrice});
const bool kBoostOffered = IAPMgr::OfferConsumable(
    {OccupyBattleMgr::kBoostProductId, "OccupyBoostBuyDialog_title", OccupyBattleMgr::kBoostPrice});

constexpr float kSideSlideSeconds = 0.5f;
// Horizontal distances from the anchor, given for the left panel's side; the right panel uses the
// same numbers with the sign turned round. The left one travels from -300 to 127, the right one
// from 300 to -127.
constexpr float kSideFrom = 300;
constexpr float kSideTo = 127;
constexpr float kSideY = 110;
constexpr float kStarPopSeconds = 0.5f;
// Shared by two cells after a win: the passed level's stars start to pop and the next level's cell
// opens after the same wait.
constexpr float kPassedDelay = 0.7f;
/// The boost's banner shows once the player has come this far in a window.
constexpr int kBannerFromLevel = 4;
/// The count of a chest out of reach is dimmed, its outline too.
constexpr Color kLockedCountColor{0.8f, 0.8f, 0.8f, 0.8f};

// Dereferences without a check, so the manager has to exist before a page or cell of this file is
// created or shown.
OccupyBattleMgr& Conquest() {
    return *Game::occupyBattleMgr;
}

/// Writes the goals' texts into the labels below `labels`, met ones in `good` when asked.
/// Each goal has a row of its own: its words are the row's last text and its mark the row's last
/// picture, whatever else the row's look holds (a stat row carries a label of its own, left empty).
void ShowGoals(Node& labels, const std::vector<LevelStar>& goals, const Battlefield* judged) {
    // Rows and goals are matched by position. Rows beyond the last goal are emptied, so that no
    // text of an earlier level stays in them, and goals beyond the last row are not shown.
    const std::vector<Node*> rows = labels.Children();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<Text*> texts = rows[i]->GetAllInChildren<Text>();
        if (texts.empty()) continue;
        Text& text = *texts.back();
        const bool has = i < goals.size();
        text.SetText(has ? goals[i].GetDescription() : "");
        // Without a field to judge by, only the words are written; colours and marks stay as they
        // were.
        if (!judged || !has) continue;
        const bool isMet = goals[i].IsComplete(*judged);
        text.SetColor(Theme::GetColor(isMet ? "good" : "bad"));
        const std::vector<Image*> marks = rows[i]->GetAllInChildren<Image>();
        if (!marks.empty()) marks.back()->SetSprite(Theme::FindSprite(isMet ? "tick" : "cross"));
    }
}

/// The share of the star track's bar that `stars` fill. The chests stand at the middles of equal
/// shares of the track, so the bar fills from one chest to the next at the pace of its stars.
double StarTrackFill(const std::vector<OcupyStarRewardCfg>& chests, int stars) {
    // Start of the stretch being filled: the last chest reached, or the empty end of the bar with
    // no stars. With three chests at 10, 20 and 40 stars, the chests stand at 1/6, 1/2 and 5/6.
    // For 15 stars the first is reached, and the bar ends halfway to the second: 1/6 + 1/3 * 5/10
    // = 1/3.
    double fromShare = 0;
    int fromStars = 0;
    for (size_t i = 0; i < chests.size(); ++i) {
        const double share = (static_cast<double>(i) + 0.5) / static_cast<double>(chests.size());
        const int need = chests[i].stars;
        if (stars < need) {
            // The divisor cannot be zero: `stars` is at least `fromStars` here and below `need`.
            // This relies on star counts that are not negative.
            return fromShare + (share - fromShare) * (stars - fromStars) / (need - fromStars);
        }
        fromShare = share;
        fromStars = need;
    }
    // With the last chest reached the bar is full, past that chest's own middle position. A track
    // without chests stays empty.
    return chests.empty() ? 0 : 1;
}

}  // namespace

// The list of levels.

void OccupyLevelPage::Active() {
    UIPage::Active();
    // Filled at every showing: the window, the stars and the token may all have changed since.
    listAdapter->Fill<OccupyLevelItem>(Conquest().GetStages());
    const int unlocked = Conquest().GetMaxUnlockedLevel();
    const int max = Conquest().GetMaxLevel();
    // Once the last level is passed, the highest unlocked level lies one above the last: 21 of 20.
    // There is no such level to play, so the button goes grey and the list scrolls to the last
    // row, index 19. Otherwise level 7, say, is row 6.
    const bool isAllPassed = max < unlocked;
    listAdapter->ScrollToIndex(isAllPassed ? max - 1 : std::max(unlocked - 1, 0));
    playBtn->SetInteractableWithGray(!isAllPassed);
    // Put back to the start at every showing, so that the slide plays each time. The tweens move x
    // only, which is why y has to be set here.
    leftTf->SetAnchoredPosition({-kSideFrom, kSideY});
    rightTf->SetAnchoredPosition({kSideFrom, kSideY});
    Tweens::MoveAnchoredX(leftTf.Get(), kSideTo, kSideSlideSeconds).SetEase(Ease::OutBack);
    Tweens::MoveAnchoredX(rightTf.Get(), -kSideTo, kSideSlideSeconds).SetEase(Ease::OutBack);
    warBannerGo->SetActive(unlocked >= kBannerFromLevel);
    starText->SetText(fmt::format("{}/{}", Conquest().GetAllStarCount(), 3 * max));
    ShowStarTrack();
    // Called directly so that the remaining time is right as soon as the page shows.
    TickPerSecond();
}

void OccupyLevelPage::ShowStarTrack() {
    const std::vector<OcupyStarRewardCfg>& chests = Conquest().GetStarRewards();
    const int stars = Conquest().GetAllStarCount();
    // Only the first chest out of reach shows progress such as "12/15"; the later ones show just
    // their need. This depends on the chests being sorted by stars.
    bool isNextFound = false;
    Layout::Fill<StarRewardItem>(*starTrack, chests,
                                 [&](StarRewardItem& cell, const OcupyStarRewardCfg& chest) {
                                     cell.UpdateItem(chest);
                                     if (isNextFound || stars >= chest.stars) return;
                                     isNextFound = true;
                                     // Has to follow `UpdateItem`, which writes the plain count
                                     // and dims it for a locked chest.
                                     cell.ShowProgress(stars);
                                 });
    starBar->SetValue(StarTrackFill(chests, stars));
}

void OccupyLevelPage::TickPerSecond() {
    timeText->SetText(Conquest().IsActive()
                          ? Tools::FormatTimeDayMinuteSecDesc(Conquest().ActivityEndCountDown())
                          : Localization::Get("common_activity_end"));
}

void OccupyLevelPage::OnPlayClicked() {
    PlayLevel(Conquest().GetMaxUnlockedLevel());
}

// The common way into a level, for the play button and for a tap on a cell, so both meet the same
// checks. The window is checked at the tap, since it can end while the list is open.
void OccupyLevelPage::PlayLevel(int level) {
    if (!Conquest().IsActive()) {
        TipMgr::Show(Localization::Get("common_activity_end"));
        return;
    }
    // A level without a row, such as the one after the last, opens nothing.
    if (!Conquest().GetStageCfg(level)) return;
    Log::Info("PlayLevel {}", level);
    UIPage::ShowPage<MissionDialog>(level);
}

void OccupyLevelPage::OnTokenClicked() {
    UIPage::ShowPage<OccupyTokenBuyDialog>();
}

void OccupyLevelPage::OnWarBannerClicked() {
    UIPage::ShowPage<OccupyBoostBuyDialog>();
}

void OccupyLevelPage::OnCloseClicked() {
    Game::ExitOccupyBattle();
    Close();
}

void OccupyLevelPage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("OccupyChallenge_title"),
                            Localization::Get("OccupyChallenge_des"));
}

// A level.

void OccupyLevelItem::OnCreate() {
    Conquest().On(OccupyBattleMgr::Event::LevelPassed, this, &OccupyLevelItem::OnLevelPassed);
}

void OccupyLevelItem::UpdateItem(const OcupyStageCfg& row) {
    stageCfg = row;
    UpdateShow();
}

void OccupyLevelItem::UpdateShow() {
    if (!stageCfg) return;
    OccupyBattleMgr& conquest = Conquest();
    const int level = stageCfg->level;
    const int unlocked = conquest.GetMaxUnlockedLevel();
    iconImg->SetSprite(Theme::FindSprite("levelicon/" + std::to_string(level)));
    maskGo->SetActive(unlocked < level);
    // In debug a locked level can be tapped, though its mask still shows.
    playBtn->SetInteractableWithGray(unlocked >= level || conquest.IsDebug);
    curGo->SetActive(unlocked == level);
    passedGo->SetActive(level < unlocked);
    starsRow->SetStars(conquest.GetLevelStarCount(level), 3);
    stageText->SetText(Localization::Format("Occupy_stage", level));
    const RewardList rewards = conquest.GetLevelRewards(level);
    // All three items are filled or none, as the loop below indexes three rewards.
    if (rewards.size() < 3) return;
    OccupyRewardItem* items[] = {&*item1, &*item2, &*item3};
    for (int star = 1; star <= 3; ++star) {
        // The item needs its level and star for later: its handlers ask the manager with them when
        // it is tapped, when the token is bought and when a reward doubles.
        items[star - 1]->SetLevelStar(level, star);
        items[star - 1]->InitReward(rewards[star - 1], conquest.GetRewardState(level, star));
    }
}

// A win touches two cells. After level 5, cell 6 redraws itself whole after the delay, while cell
// 5 changes its marks at once and then pops its stars one after another. Other cells ignore the
// event.
void OccupyLevelItem::OnLevelPassed(int level) {
    if (!stageCfg) return;
    const int own = stageCfg->level;
    if (level + 1 == own) {
        Tweens::Delay(this, kPassedDelay, [this] { UpdateShow(); });
        return;
    }
    if (level != own) return;
    const int stars = Conquest().GetLevelStarCount(own);
    passedGo->SetActive(true);
    curGo->SetActive(false);
    starsRow->SetStars(stars, 3);
    Tweens::Delay(this, kPassedDelay, [this, stars] {
        // Each pop starts the next, so the stars come in order and stop at the number earned. A
        // star that was already earned passes straight on: a level that goes from one star to
        // three pops only the second and third.
        item1->ShowStarAnimation(kStarPopSeconds, [this, stars] {
            if (stars <= 1) return;
            item2->ShowStarAnimation(kStarPopSeconds, [this, stars] {
                if (stars > 2) item3->ShowStarAnimation(kStarPopSeconds, [] {});
            });
        });
    });
}

void OccupyLevelItem::OnClicked() {
    if (!stageCfg) return;
    if (auto* page = UIPage::FindPage<OccupyLevelPage>()) page->PlayLevel(stageCfg->level);
}

void OccupyLevelItem::OnTokenClicked() {
    UIPage::ShowPage<OccupyTokenBuyDialog>();
}

// A star's reward.

void OccupyRewardItem::Configure(LayoutAttributes& attributes) {
    attributes.Read("isTokenItem", isTokenItem);
}

void OccupyRewardItem::OnCreate() {
    Conquest().On(OccupyBattleMgr::Event::RewardDoubled, this, &OccupyRewardItem::OnRewardDoubled);
    Conquest().On(OccupyBattleMgr::Event::TokenBuyed, this, &OccupyRewardItem::OnTokenBuyed);
}

void OccupyRewardItem::InitReward(const RewardData& reward, RewardState value) {
    rewardData = reward;
    state = value;
    rewardShowItem->UpdateItem(reward);
    Node* starNode = starImg->GetNode();
    // A pop still running would go on changing the scale set below.
    Tweens::Kill(starNode);
    // A star not yet earned stays out of sight.
    starNode->SetScale(value == RewardState::Locked ? 0 : 1);
    okGo->SetActive(value == RewardState::Collected);
    starImg->SetColor(value == RewardState::Collected ? Color::Hex(0x4d4d4d) : Color::White());
    redGo->SetActive(value == RewardState::CanCollect);
    // The lock covers two cases: a star not earned, and one that is earned but still needs the
    // token. Only the first also hides the star.
    lockGo->SetActive(value == RewardState::Locked || value == RewardState::Unlocked);
}

void OccupyRewardItem::ShowStarAnimation(float starShowTime, std::function<void()> onFinish) {
    // Not being locked means the star already shows, so the chain goes on without a wait.
    if (state != RewardState::Locked) return onFinish();
    Node* starNode = starImg->GetNode();
    Tweens::Kill(starNode);
    Tweens::Scale(starNode, 1, starShowTime).SetEase(Ease::OutBack);
    // The next star begins at 80% of the pop, after 0.4 of 0.5 seconds. `InitReward` then ends
    // this tween and draws the state the manager gives now, at full size if the star is earned.
    Tweens::Delay(this, starShowTime * 0.8f, [this, onFinish = std::move(onFinish)] {
        InitReward(rewardData, Conquest().GetRewardState(level, star));
        onFinish();
    });
}

void OccupyRewardItem::OnRewardDoubled(int doubled) {
    // Doubling concerns the first star only, so items marked as token items stay as they are.
    if (doubled != level || isTokenItem) return;
    const RewardList rewards = Conquest().GetLevelRewards(level);
    if (star < 1 || star > static_cast<int>(rewards.size())) return;
    // The stored reward changes at once, while the label waits two seconds and swaps its amount at
    // the widest point of the swell. A redraw in between therefore already shows the doubled
    // amount.
    rewardData = rewards[star - 1];
    Node* label = rewardShowItem->GetNode();
    Tweens::NewSequence(this)
        .AppendInterval(2)
        .Append(Tweens::Scale(label, 1.3f, 0.3f))
        .AppendCallback([this] { rewardShowItem->UpdateItem(rewardData); })
        .Append(Tweens::Scale(label, 1, 0.2f));
}

void OccupyRewardItem::OnTokenBuyed() {
    // The reward stays the same and only its state is asked again, as the token can turn an earned
    // star's reward into one to collect. An item without a level has nothing to ask.
    if (level > 0) InitReward(rewardData, Conquest().GetRewardState(level, star));
}

void OccupyRewardItem::OnClicked() {
    // The model decides, not the state the cell was filled with.
    const RewardState now = level > 0 ? Conquest().GetRewardState(level, star) : state;
    if (now == RewardState::Unlocked) {
        UIPage::ShowPage<OccupyTokenBuyDialog>();
        return;
    }
    if (now != RewardState::CanCollect) {
        BagProp::Make(rewardData.propType, rewardData.propNum, 0)->ShowInfoDialog(true);
        return;
    }
    // Pays, marks and saves in one call; an empty answer means nothing was paid, so nothing flies.
    // The flight shows what was really paid, not the item's copy.
    const std::optional<RewardData> paid = Conquest().CollectReward(level, star);
    if (!paid) return;
    RewardFlyMgr::FlyReward(*paid, *GetNode());
    InitReward(rewardData, Conquest().GetRewardState(level, star));
}

// A chest of the star track.

void StarRewardItem::UpdateItem(const OcupyStarRewardCfg& chest) {
    SetLevelId(chest.ID);
    SetReward(RewardData(chest.propId, static_cast<double>(chest.num)));
    SetStarCount(chest.stars);
    // Comes last, as the state decides the colour of the count written above.
    SetState(Conquest().GetStarRewardState(chest.ID));
}

void StarRewardItem::SetReward(const RewardData& value) {
    reward = value;
    rewardItem->UpdateItem(reward);
}

void StarRewardItem::SetStarCount(int count) {
    neededStars = count;
    starCount->SetText(std::to_string(count));
}

void StarRewardItem::ShowProgress(int stars) {
    starCount->SetText(fmt::format("{}/{}", stars, neededStars));
    starCount->SetColor(Color::White());
}

void StarRewardItem::SetState(StarRewardState value) {
    state = value;
    using enum StarRewardState;
    if (value != Locked && value != Unlocked && value != Collected) return;
    lockedGo->SetActive(value == Locked);
    grayGo->SetActive(value == Locked);
    progressGo->SetActive(value != Locked);
    collectedGo->SetActive(value == Collected);
    claimGo->SetActive(value == Unlocked);
    starCount->SetColor(value == Locked ? kLockedCountColor : Color::White());
}

void StarRewardItem::OnClicked() {
    // The model decides, not the state the cell was filled with: a chest pays once, and the claim
    // is saved before the reward flies.
    const StarRewardState now = Conquest().GetStarRewardState(levelId);
    if (now != StarRewardState::Unlocked) {
        // The cell may be out of date, so it is redrawn before the reward's details open.
        SetState(now);
        rewardItem->ShowInfoDialog();
        return;
    }
    if (!Conquest().CollectStarReward(levelId)) return;
    SetState(Conquest().GetStarRewardState(levelId));
    rewardItem->ShowFlyEffect();
}

// The orders.

void MissionDialog::Active() {
    UIPage::Active();
    level = Data<int>();
    titleText->SetText(Localization::Format("Occupy_stage", level));
    // Without a row only the title is written.
    if (const OcupyStageCfg* row = Conquest().GetStageCfg(level)) {
        ShowGoals(*starTexts, LevelStar::FromCfg(row->stars), nullptr);
    }
}

void MissionDialog::OnPlayClicked() {
    Close();
    UIPage::ClosePage("OccupyLevelPage");
    Game::PlayOccupyBattle(level);
}

// The pause.

void OccupyPauseDialog::Active() {
    UIPage::Active();
    GameMgr* game = GameMgr::Instance();
    if (!game) return;
    ShowGoals(*starTexts, game->Stars(), nullptr);
    game->PausePlay();
}

// Hiding does not resume the level here; `OnPlayClicked` does that.
void OccupyPauseDialog::Hide() {
    UIPage::Hide();
}

void OccupyPauseDialog::OnPlayClicked() {
    Close();
    if (GameMgr* game = GameMgr::Instance()) game->ResumePlay();
}

void OccupyPauseDialog::OnExitClicked() {
    GameMgr* game = GameMgr::Instance();
    // Read before the dialog closes and the chapter view takes over; the event reports level 0
    // when no game runs.
    const int level = game ? game->CurLevel() : 0;
    EventAnalyticsMgr::LogEvent("occupy_level_fail", {{"occupy_stage", level}, {"reason", "exit"}});
    Close();
    if (game) game->ShowChapterView();
}

// The result.

void OccupySuccessDialog::Active() {
    UIPage::Active();
    // The page can be shown again, and a flag left from the last win would block its buttons.
    isClosed = false;
    GameMgr* game = GameMgr::Instance();
    Battlefield* field = game ? game->Field() : nullptr;
    if (!field) return;
    level = game->CurLevel();
    ShowGoals(*starTexts, game->Stars(), field);
    // Counts the goals met, whichever they are: the first and third without the second give two
    // stars. The count is also handed to the game and is what closing the dialog saves.
    starCount = static_cast<int>(std::ranges::count_if(
        game->Stars(), [field](const LevelStar& goal) { return goal.IsComplete(*field); }));
    game->starCount = starCount;
    starsGo->SetStars(starCount, 3);
    const OcupyStageCfg* row = Conquest().GetStageCfg(level);
    // The plain first-star reward, shown undoubled even when the level's reward was doubled
    // earlier.
    if (row) rewardItem->UpdateItem(OccupyBattleMgr::PraseRewards(*row)[0]);
    const bool canDouble = Conquest().CanDoubleLevelReward(level);
    doubleGo->SetActive(canDouble);
    normalGo->SetActive(!canDouble);
}

void OccupySuccessDialog::OnCloseClicked() {
    // A second tap while the list opens stores nothing twice.
    if (isClosed) return;
    isClosed = true;
    Log::Info("SaveLevelStar {} {}", level, starCount);
    // Saved before the chapter view opens, so that what it shows can already count this win.
    Conquest().SaveLevelStar(level, starCount);
    if (GameMgr* game = GameMgr::Instance()) game->ShowChapterView();
    Close();
}

void OccupySuccessDialog::OnAdClick() {
    if (Game::user->IsVip()) return DoubleReward();
    AdMgr::ShowVideoAd(this, "occupy_rewardx2", [this] { DoubleReward(); });
}

void OccupySuccessDialog::DoubleReward() {
    // The advert's answer can arrive after the dialog was closed and the result saved; it then
    // doubles nothing.
    if (isClosed) return;
    Conquest().DoubleLevelReward(level);
    // Doubling ends the dialog the same way as the close button, so the stars are saved on either
    // path.
    OnCloseClicked();
}

void OccupyFailDialog::Refresh() {
    failText->SetText(Data<std::string>());
}

void OccupyFailDialog::OnCloseClicked() {
    Close();
    if (GameMgr* game = GameMgr::Instance()) game->ShowChapterView();
}

// The purchases.

void OccupyTokenBuyDialog::GetAdvRewards(RewardList& passed, RewardList& ahead) const {
    Conquest().GetAdvRewards(passed, ahead);
}

bool OccupyTokenBuyDialog::IsTokenActive() const {
    return Conquest().IsTokenActive();
}

std::string OccupyTokenBuyDialog::GetTokenProduceId() const {
    return Conquest().GetTokenProduceId();
}

float OccupyTokenBuyDialog::GetTokenPrice() const {
    return Conquest().GetTokenPrice();
}

MiniGameTokenDialog::TokenGrant OccupyTokenBuyDialog::GetTokenGrant() const {
    // Captures nothing of the dialog, so the grant still works if the dialog is gone when it runs.
    return [] { Conquest().MarkTokenBuyed(); };
}

void OccupyBoostBuyDialog::Refresh() {
    const bool isHeld = Conquest().IsBoostActive();
    iapButton->SetActive(!isHeld);
    activeGo->SetActive(isHeld);
    iapButton->SetInteractableWithGray(false);
    iapButton->SetLabel(IAPMgr::DollarText(Conquest().GetBoostPrice()));
    iapButton->SetInteractableWithGray(true);
}

void OccupyBoostBuyDialog::OnBuyClicked() {
    if (Conquest().IsBoostActive()) return;
    IAPMgr::Purchase(Conquest().GetBoostProduceId(), Conquest().GetBoostPrice(),
                     [page = Handle<UIPage>(this)](bool isPaid) {
                         if (!isPaid) return;
                         // Goes before the refresh, which asks the manager whether the boost is
                         // held and swaps the buy button for the active mark.
                         Conquest().MarkBoostBuyed();
                         if (auto* dialog = dynamic_cast<OccupyBoostBuyDialog*>(page.Get())) {
                             if (dialog->isActive()) dialog->Refresh();
                         }
                     });
}

}  // namespace conquest
