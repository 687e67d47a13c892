/*
 * Shows the season pass as a scrolling track of levels, with a header, a backdrop and a page for
 * buying it. Scores, reward states and the pass itself live in the arena manager; the cells and
 * the header read them again when its events arrive. Collecting goes through the manager first,
 * and only what it grants is flown across the screen. The backdrop is a second list, sized from
 * the laid-out track and moved along with it.
 */
#include "modes/arena/ui/pvp_token_dialog.h"

#include "engine/widgets/recycling_list.h"
#include "modes/arena/pvp_mgr.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(PvPTokenRewardItem);
REGISTER_COMPONENT(PvPTokenRewardGroup);
REGISTER_COMPONENT(PvPTokenRewardBgItem);
REGISTER_COMPONENT(PvPTokenDialog);
REGISTER_COMPONENT(PvpTokenBuyDialog);

namespace {

constexpr int kPointsPerLevel = 3;
/// The last level's bar stops half way, as it always has: there is no level after it to reach.
constexpr int kLastLevel = 100;
constexpr float kLastLevelFill = 0.5f;
constexpr float kPulseScale = 1.08f;
// The time for one way; with the yoyo loop, a full swell and return takes twice as long.
constexpr float kPulseSeconds = 0.5f;
constexpr int kBackdropBands = 15;
/// The first level still to reach stands this far into the track, with those reached before it.
constexpr float kNextLevelPlace = 0.7f;

PvPMgr& Arena() {
    return *Game::pvpMgr;
}

const RewardData& RewardOf(const PvPTokenRewardVo& level, bool isAdv) {
    return isAdv ? level.advReward : level.normlReward;
}

}  // namespace

// Must run before Init, which picks the reward and its state by `isAdv`.
void PvPTokenRewardItem::Configure(LayoutAttributes& attributes) {
    attributes.Read("isAdv", isAdv);
}

void PvPTokenRewardItem::Init(const PvPTokenRewardVo& level) {
    rewardVo = level;
    rewardItem->preFix = "x";
    rewardItem->UpdateItem(RewardOf(level, isAdv));
    SetState(Arena().GetTokenRewardState(level.level, isAdv));
}

// The old tween is killed before the scale is reset, or it would go on changing the icon. Without
// the reset, a reward collected in mid-pulse would stay enlarged.
void PvPTokenRewardItem::SetState(RewardState value) {
    state = value;
    lockGo->SetActive(state == RewardState::Locked);
    okGo->SetActive(state == RewardState::Collected);
    Node* icon = rewardItem->GetNode();
    Tweens::Kill(icon);
    icon->SetScale(1);
    if (state == RewardState::CanCollect)
        Tweens::Scale(icon, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void PvPTokenRewardItem::OnClicked() {
    // A reward that cannot be collected now, whether locked or already taken, shows its details
    // instead.
    if (state != RewardState::CanCollect) return RewardOf(rewardVo, isAdv).ShowRewardPropInfo();
    // If the manager refuses, nothing flies, the state stays and no event is logged.
    if (!Arena().CollectTokenReward(rewardVo.level, isAdv)) return;
    RewardFlyMgr::FlyReward(RewardOf(rewardVo, isAdv), *GetNode());
    SetState(Arena().GetTokenRewardState(rewardVo.level, isAdv));
    EventAnalyticsMgr::LogEvent("pvp_token_reward", {{"level", rewardVo.level}, {"is_adv", isAdv}});
}

void PvPTokenRewardGroup::Configure(LayoutAttributes& attributes) {
    std::string reachedSprite;
    attributes.Read("levelLightSp", reachedSprite);
    levelLightSp = Theme::FindSprite(reachedSprite);
}

void PvPTokenRewardGroup::OnCreate() {
    // Takes the layout's picture before Refresh can replace it, since the badge has to return to
    // it when the cell is reused for a level not yet reached.
    levelSp = levelBg->GetSprite();
    Arena().On(PvPMgr::Event::TokenActived, this, &PvPTokenRewardGroup::Refresh);
    Arena().On(PvPMgr::Event::TokenScoreChanged, this, &PvPTokenRewardGroup::Refresh);
}

// Mirrors OnCreate, so the manager holds no callback to a destroyed cell.
void PvPTokenRewardGroup::OnDestroy() {
    Arena().Off(PvPMgr::Event::TokenActived, this, &PvPTokenRewardGroup::Refresh);
    Arena().Off(PvPMgr::Event::TokenScoreChanged, this, &PvPTokenRewardGroup::Refresh);
}

void PvPTokenRewardGroup::UpdateItem(const std::shared_ptr<PvPTokenRewardVo>& level) {
    reward = level;
    Refresh();
}

void PvPTokenRewardGroup::Refresh() {
    // An event can arrive before the cell has been given a level.
    if (!reward) return;
    const int reached = Arena().GetTokenScoreLevel();
    const int level = reward->level;
    normalRewardItem->Init(*reward);
    adbRewardItem->Init(*reward);
    levelText->SetText(std::to_string(level));
    liantiaoGo->SetActive(level == reached + 1);
    maskGo->SetActive(level > reached);
    levelBg->SetSprite(level <= reached ? levelLightSp : levelSp);
    // Reached levels are full, the next one shows the points beyond the last full level, and later
    // ones are empty. With 2 levels reached and a score of 7, level 3 shows 7 % 3 = 1 point of 3,
    // a third. The cast keeps the division from being done in whole numbers.
    float fill = level <= reached ? 1
                 : level == reached + 1
                     ? static_cast<float>(Arena().TokenScore() % kPointsPerLevel) / kPointsPerLevel
                     : 0;
    if (level >= kLastLevel) fill = std::min(fill, kLastLevelFill);
    progress->SetValue(fill);
}

// Bands count from 1, so the glow falls on band 1, and odd and even bands take the two backgrounds
// by turns.
void PvPTokenRewardBgItem::UpdateItem(int number) {
    lightGo->SetActive(number == 1);
    bg1Go->SetActive(number % 2 == 1);
    bg2Go->SetActive(number % 2 == 0);
}

void PvPTokenDialog::OnCreate() {
    UIPage::OnCreate();
    // Each scroll of the track moves the backdrop too.
    listAdapter->onValueChanged.Set(this, &PvPTokenDialog::FollowTrack);
    Arena().On(PvPMgr::Event::TokenScoreChanged, this, &PvPTokenDialog::RefreshHeader);
    Arena().On(PvPMgr::Event::TokenActived, this, &PvPTokenDialog::RefreshHeader);
    // Collecting changes neither score nor pass, so only the button needs another look.
    Arena().On(PvPMgr::Event::TokenRewardCollected, this, &PvPTokenDialog::RefreshCollectAll);
}

void PvPTokenDialog::Active() {
    UIPage::Active();
    // Filled on every showing: a new season brings levels of its own.
    listAdapter->Fill<PvPTokenRewardGroup>(Arena().GetTokenRewards());
    RefreshHeader();
    // Called by hand so that the time left is right at once, not a second later.
    TickPerSecond();
    // Needs the filled list, and sends the track back to its start, so it has to come between the
    // fill and the scroll below.
    FitBackdrop();
    // Levels count from 1, so the level's own number is the place of the first one to reach.
    listAdapter->ScrollIndexTo(Arena().GetTokenScoreLevel(), kNextLevelPlace);
    FollowTrack();
}

void PvPTokenDialog::FitBackdrop() {
    const int levels = listAdapter->Count();
    // Rounds up, so the bands cover the whole track: 100 levels give (100 + 14) / 15 = 7 per band,
    // and 15 bands span 105. An empty list would give 0, hence the floor of 1.
    const int levelsPerBand = std::max(1, (levels + kBackdropBands - 1) / kBackdropBands);
    float levelPitch = 0;
    // The first two cells are measured below, so the track must stand at its start and be laid out
    // first.
    listAdapter->ScrollToStart();
    Layout::Rebuild(*listAdapter->GetNode());
    if (const Node* first = listAdapter->CellAt(0)) {
        const Node* second = listAdapter->CellAt(1);
        // The distance between two neighbours includes the gap between them; a lone cell has only
        // its own width to offer.
        levelPitch =
            second ? second->AnchoredPosition().x - first->AnchoredPosition().x : first->Size().x;
    }
    const float bandWidth = levelPitch * levelsPerBand;
    listAdapterBg->SetItemSize([bandWidth](int) { return bandWidth; });
    listAdapterBg->Fill<PvPTokenRewardBgItem>(std::views::iota(1, kBackdropBands + 1));
}

// Normalized positions are shares of each list's own scroll range, so the share is turned into a
// distance and back. Half way along a track of 2000 is 1000, which on a backdrop of 2500 is 0.4. A
// list with nothing to scroll has a range of 0, which must not be divided by.
void PvPTokenDialog::FollowTrack() {
    const float trackLength = listAdapter->MaxOffset().x;
    const float backdropLength = listAdapterBg->MaxOffset().x;
    const float along = trackLength > 0 ? listAdapter->NormalizedPosition().x : 0;
    listAdapterBg->SetNormalizedPosition(
        {backdropLength > 0 ? along * trackLength / backdropLength : 0, 0});
}

void PvPTokenDialog::RefreshHeader() {
    const int progressScore = Arena().GetTokenProgressScore();
    levelText->SetText(std::to_string(Arena().GetTokenScoreLevel()));
    progress->SetValue(static_cast<double>(progressScore) / kPointsPerLevel);
    progress->SetText(fmt::format("{}/{}", progressScore, kPointsPerLevel));
    buyBtn->SetActive(!Arena().IsTokenActive());
    // New points or a newly bought pass can open rewards, so the button is checked here as well.
    RefreshCollectAll();
}

void PvPTokenDialog::RefreshCollectAll() {
    collectAllBtn->SetInteractableWithGray(!Arena().GetCanCollectedTokenRewards().empty());
}

void PvPTokenDialog::TickPerSecond() {
    timeText->SetText(Localization::Get("end_time") + ": " +
                      Tools::FormatTimeDayMinuteSecDesc(
                          std::max<int64_t>(0, Arena().ActivityLeftTimeInSeconds())));
}

void PvPTokenDialog::OnCollectAll() {
    for (const RewardData& prize : Arena().CollectAllTokenRewards())
        RewardFlyMgr::FlyReward(prize, *listAdapter->GetNode());
    collectAllBtn->SetInteractableWithGray(false);
    // Has the visible cells drawn again with their new states.
    listAdapter->Refresh();
}

void PvPTokenDialog::OnBuyTokenClicked() {
    ShowPage("PvpTokenBuyDialog");
}

void PvPTokenDialog::OnInfoTokenClicked() {
    FuncDetailsDialog::Show(Localization::Get("PvPTokenDialog_title"),
                            Localization::Get("PvPTokenDialog_tip"));
}

// Sorts the pass rewards by whether their level is reached: with 12 levels reached, those of
// levels 1 to 12 go to the first list and the rest to the second. One description stands in for an
// empty first list, while the other appears only when the second has something in it.
void PvpTokenBuyDialog::Active() {
    UIPage::Active();
    RewardList now, later;
    for (const auto& level : Arena().GetTokenRewards())
        (level->level <= Arena().GetTokenScoreLevel() ? now : later).push_back(level->advReward);
    const auto fill = [](RewardItem& cell, const RewardData& prize) {
        cell.preFix = "x";
        cell.UpdateItem(prize);
    };
    Layout::Fill<RewardItem>(*listAdapter1, now, fill);
    Layout::Fill<RewardItem>(*listAdapter2, later, fill);
    desc1Go->SetActive(now.empty());
    desc2Go->SetActive(!later.empty());
    iapButton->SetActive(!Arena().IsTokenActive());
    priceText->SetText(IAPMgr::DollarText(PvPMgr::TokenPrice));
}

void PvpTokenBuyDialog::OnBuyClicked() {
    // The purchase may finish after the dialog has closed, so the callback holds a handle instead
    // of `this` and does nothing when the page is gone.
    Arena().BuyToken([page = Handle<UIPage>(this)] {
        if (auto* dialog = dynamic_cast<PvpTokenBuyDialog*>(page.Get())) {
            dialog->iapButton->SetActive(false);
        }
    });
}
