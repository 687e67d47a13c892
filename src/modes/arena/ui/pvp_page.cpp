/*
 * Runs the arena's main page: the score track, the season's timer, the pass progress and the ways
 * into fights, records and the defence team. OnCreate fills the track once and subscribes to the
 * arena's events, and Active brings everything up to date whenever the page is shown. lastScore
 * keeps the score last displayed, so that ShowTip can animate from it to the new one after a
 * fight. Most buttons go through CheckSeason first, which tells the player when the season is
 * over.
 */
#include "modes/arena/ui/pvp_page.h"

#include "battle/battle_mgr.h"
#include "config/arena_tables.h"
#include "engine/widgets/recycling_list.h"
#include "islands/building/building_type.h"
#include "islands/island_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_record_vo.h"
#include "modes/arena/pvp_track.h"
#include "modes/arena/ui/pvp_page_item.h"
#include "modes/arena/ui/pvp_season_dialogs.h"
#include "net/client/server_api.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "rewards/ui/show_rewards_dialog.h"
#include "shell/audio_mgr.h"
#include "shell/battle_screen.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/coming_soon.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/effects/fades.h"
#include "ui/effects/rolling_numbers.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"

REGISTER_COMPONENT(PvPPage);

namespace {

constexpr int kPointsPerLevel = 3;
constexpr int kHighestShownRank = 9999;
constexpr float kTrackFocus = 0.3f;
constexpr float kTrackStart = 120;
constexpr float kTrackEntry = 1140;
constexpr float kMarkerMargin = 80;
constexpr float kTipFade = 0.1f;
constexpr float kTipGrow = 0.2f;
constexpr float kTipHold = 1;
constexpr float kRollSeconds = 0.5f;
constexpr float kBattleButtonDelay = 0.8f;
constexpr float kBattleButtonGrow = 0.5f;
constexpr const char* kPointsWonSound = "arena_points_up";
constexpr const char* kPointsLostSound = "arena_points_down";

PvPMgr& Arena() {
    return *Game::pvpMgr;
}

/// The player's own copy while they edit; it outlives the set-up, which edits it in place.
std::vector<int> defenceDraft;

}  // namespace

void PvPPage::OnCreate() {
    UIPage::OnCreate();
    const std::vector<PvpTrackItem> track = PvpTrack::Build();
    // The empty start is only a short run-up to the first rank.
    listAdapter->SetItemSize([](int index) { return index == 0 ? kTrackStart : kTrackEntry; });
    // Each cell gets the page along with its entry, so the page must outlive the cells.
    listAdapter->Fill<PvPPageItem>(track, [this](PvPPageItem& cell, const PvpTrackItem& item) {
        cell.UpdateItem(item, this);
    });
    Arena().On(PvPMgr::Event::TokenRewardCollected, this, &PvPPage::UpdateTokenRewardState);
    Arena().On(PvPMgr::Event::TokenScoreChanged, this, &PvPPage::OnTokenScoreChanged);
    Arena().On(PvPMgr::Event::ChanllengeCountChanged, this, &PvPPage::OnChallengeCountChanged);
    Arena().On(PvPMgr::Event::RankChanged, this, &PvPPage::OnRankChanged);
}

// The arena's state may have changed while the page was hidden, so the event handlers are called
// directly here to fill their texts.
void PvPPage::Active() {
    UIPage::Active();
    nameText->SetText(Game::user->Name());
    playerAvatar->Show(Arena().GetMyProfileVo().playerAvatarPack);
    rankIconProp->SetSprite(fmt::format("Arena/rank_{}", Arena().GetPvPRankLevel()));
    rankNameText->SetText(PvPMgr::GetPvPRankLevelNameByScore(Arena().Score()));
    OnTokenScoreChanged();
    OnChallengeCountChanged();
    OnRankChanged();
    ShowSeasonTime();
    // What this version lacks stays out of sight.
    recordsBtn->SetActive(HasPage("PvPRecordDialog"));
    rankBtn->SetActive(HasPage("PvpRankPage"));
    tokenBtn->SetGrey(!HasPage("PvPTokenDialog"));

    // Sets the starting point for the next ShowTip; the roll time of 0 shows the score without
    // animation.
    lastScore = Arena().Score();
    rollNum->SetValue(lastScore, lastScore, 0);
    listAdapter->Refresh();
    // Jumps to the entry before the player's, then glides to the right one, so that the track is
    // seen moving. Only the sign of the last argument matters to ScollToScore.
    ScollToScore(lastScore, 0, -kTrackFocus);
    ScollToScore(lastScore, kTrackFocus, 0);

    // The battle button pops up once the eye has found the score.
    battleBtnTf->SetScale(0);
    Tweens::Scale(battleBtnTf.Get(), 1, kBattleButtonGrow)
        .SetDelay(kBattleButtonDelay)
        .SetEase(Ease::OutBack);
    // Hides a tip that an earlier visit may have left on the page.
    tipTf->SetActive(false);
    CheckScoreAndShowRewards();
    ShowSeasonEnd();
}

void PvPPage::ShowSeasonEnd() {
    const int score = Arena().UnseenSeasonEndScore();
    // Returning before the mark is set keeps the notice for a later visit when the season isn't
    // current.
    if (score <= 0 || !Arena().IsSeasonCurrent()) return;
    // Marked before the dialog opens, so that showing the page again doesn't repeat it.
    Arena().MarkSeasonEndSeen();
    ShowPage("PvPSessionRewardDialog", PvPSeasonEnd{score});
}

void PvPPage::TickPerSecond() {
    ShowSeasonTime();
}

void PvPPage::ShowSeasonTime() {
    // The time left can fall below zero once the season ends, so it is held at 0.
    timerText->SetText(
        Tools::FormatTimePvp(std::max<int64_t>(0, Arena().ActivityLeftTimeInSeconds())));
}

void PvPPage::OnTokenScoreChanged() {
    const int level = Arena().GetTokenScoreLevel();
    const int progress = Arena().GetTokenProgressScore();
    tokenLevelText->SetText(std::to_string(level));
    // The cast avoids integer division: 2 of 3 points fill about 0.67 of the bar instead of none.
    tokenProgressImg->SetValue(static_cast<double>(progress) / kPointsPerLevel);
    tokenProgressText->SetText(fmt::format("{}/{}", progress, kPointsPerLevel));
    UpdateTokenRewardState();
}

void PvPPage::UpdateTokenRewardState() {
    tokenLight->SetActive(!Arena().GetCanCollectedTokenRewards().empty());
}

void PvPPage::OnChallengeCountChanged() {
    challengeCountProp->SetText(
        fmt::format("{}/{}", Arena().GetLeftChallengeCount(), PvPVo::DailyFreeChallengeCount));
}

void PvPPage::OnRankChanged() {
    const int rank = Arena().MyRank();
    // A negative rank is shown like one that is too low to display.
    rankText->SetText(rank > kHighestShownRank || rank < 0 ? "9999+" : std::to_string(rank));
}

int PvPPage::GetScoreIndex(int score) {
    return PvpTrack::GetScoreIndex(score);
}

int PvPPage::ScollToScore(int score, float time, float offX) {
    const int index = GetScoreIndex(score);
    // A hidden list isn't scrolled, but the caller still gets the index.
    if (!listAdapter->GetNode()->IsActiveInHierarchy()) return index;
    // Puts the entry a little left of the middle, where the eye looks first.
    listAdapter->ScrollToIndex(std::max(0, index - (offX < 0 ? 1 : 0)), time);
    return index;
}

// Shows the button that leads back to the player's score once the marker is more than 80 units
// past one of the two buttons. With the upper button at 500, a marker at 580 shows nothing and one
// at 581 shows it.
void PvPPage::UpdateCurScorePos(float x) {
    upBtntf->SetActive(x > upBtntf->WorldPosition().x + kMarkerMargin);
    bottomBtnTf->SetActive(x < bottomBtnTf->WorldPosition().x - kMarkerMargin);
}

void PvPPage::OnGotoMyScoreClicked() {
    ScollToScore(Arena().Score(), kTrackFocus, 0);
}

// Shows the score change, then moves the track, the rank and the number to the new score. The
// arena must already hold the new score, while lastScore must still hold the old one.
void PvPPage::ShowTip(int change) {
    const int oldIndex = GetScoreIndex(lastScore);
    // Ends the fades of an earlier tip, one of which would otherwise hide this one.
    Tweens::Kill(tipTf.Get());
    tipTf->SetActive(true);
    tipTf->SetAlpha(0);
    Tweens::Fade(tipTf.Get(), 1, kTipFade);
    tipScoreText->SetText(change > 0 ? fmt::format("+{}", change) : std::to_string(change));
    AudioMgr::PlaySound(change < 0 ? kPointsLostSound : kPointsWonSound);
    tipScoreText->SetColor(Theme::GetColor(change < 0 ? "coral" : "lime"));
    // Starts at full width and no height, so that the tip unfolds vertically.
    tipTf->SetScale({1, 0});
    Tweens::Scale(tipTf.Get(), 1, kTipGrow);
    const int score = Arena().Score();
    // Holds the tip for a second, scrolls and updates the rank, then holds again before fading
    // out. The score and old index are captured because lastScore has changed by the time the
    // steps run.
    Tweens::NewSequence(this)
        .AppendInterval(kTipHold)
        .AppendCallback([this, score, oldIndex] {
            const int index = ScollToScore(score, kRollSeconds, 0);
            // Moving from entry 3 to 4 plays the cell's animation and the sound; falling from 4 to
            // 3 plays only the animation. The cell may be missing from the list, hence the null
            // check.
            if (index != oldIndex) {
                if (auto* cell = listAdapter->CellAt<PvPPageItem>(index)) cell->ShowAnimation();
                if (index > oldIndex) AudioMgr::PlaySound(SoundDefine::RankUp);
            }
            rankIconProp->SetSprite(fmt::format("Arena/rank_{}", Arena().GetPvPRankLevel()));
            rankNameText->SetText(PvPMgr::GetPvPRankLevelNameByScore(score));
        })
        .AppendInterval(kTipHold)
        .AppendCallback([this] {
            Tweens::Fade(tipTf.Get(), 0, kTipFade).OnComplete([this] { tipTf->SetActive(false); });
        });
    rollNum->SetValue(lastScore, score, kRollSeconds);
    rollNum->StartRoll();
    // Set last, because the old index and the start of the roll both come from the previous value.
    lastScore = score;
}

void PvPPage::CheckScoreAndShowRewards(int) {
    // Collecting comes first and the dialog only shows what was collected, so a call with nothing
    // due does nothing visible.
    const RewardList rewards = Arena().CollectScoreRewards();
    if (!rewards.empty()) ShowRewardsDialog::ShowRewards(rewards);
}

// Tells the player itself when the season is over, so callers only need to stop on false.
bool PvPPage::CheckSeason() {
    if (Arena().IsSeasonCurrent()) return true;
    ShowEnd();
    return false;
}

void PvPPage::ShowEnd() {
    TipMgr::Show(Localization::Get("PvpPage_endTip"));
}

void PvPPage::OnRankClicked() {
    if (CheckSeason()) ShowPageOrComingSoon("PvpRankPage");
}

void PvPPage::OnBattleClicked() {
    // An unset team is all zeros, and an empty list passes this test too. Without a defence team
    // the player is sent to set one up before any opponents are requested.
    if (std::ranges::all_of(Arena().DefendeTeam(), [](int id) { return id == 0; })) {
        return ConfirmDialog::Show(Localization::Get("PvpPage_needTip"), [this](bool isYes) {
            if (isYes) OnDefenseTeamClicked();
        });
    }
    if (!CheckSeason()) return;
    TipMgr::ShowLoading();
    Arena().GetChallengeList(
        [](std::vector<PlayerProfileVo> opponents) {
            TipMgr::HideLoading();
            // The size is read before the list is moved into the page's data, after which it could
            // no longer be relied on.
            const bool isPlacement = opponents.size() == 1;
            ShowPage(isPlacement ? "PvpFirstChallengeDialog" : "PvpChallengeDialog",
                     std::move(opponents));
        },
        TipMgr::HideLoading);
}

void PvPPage::OnDefenseTeamClicked() {
    if (CheckSeason()) TransitionEffectMgr::Instance().ShowEnterEffect(EditDefenceTeam);
}

// Opens the battle set-up on a copy of the defence team. The copy is taken back only if the player
// saved, so leaving without saving keeps the old team.
void PvPPage::EditDefenceTeam() {
    defenceDraft = Arena().DefendeTeam();
    // Cleared first, since a true left from an earlier set-up would make the callback accept an
    // unsaved draft.
    Game::battleMgr->isSavedTeam = false;
    Game::battleMgr->Init(defenceDraft, nullptr, TakeScreenForBattle([](bool) {
                              if (!Game::battleMgr->isSavedTeam) return;
                              // The team is replaced before the user is saved and the profile
                              // synced, so that both work with the new one.
                              Arena().DefendeTeam() = defenceDraft;
                              Game::user->Save();
                              Game::user->TrySyncPlayerProfile(1);
                          }),
                          BuildingType::None, MapThemeType::Spring);
    Game::battleMgr->ShowBattle();
}

// The records are requested on each tap, and the dialog opens only when they arrive; a failure
// just removes the loading sign.
void PvPPage::OnRecoredsClicked() {
    if (!CheckSeason()) return;
    TipMgr::ShowLoading();
    Game::serverAPI->GetRecordList(
        this,
        [](std::vector<PvpRecordVo> records) {
            TipMgr::HideLoading();
            ShowPage("PvPRecordDialog", std::move(records));
        },
        TipMgr::HideLoading);
}

void PvPPage::OnPvPTokenClicked() {
    if (CheckSeason()) ShowPageOrComingSoon("PvPTokenDialog");
}

void PvPPage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("function_arean"), Localization::Get("PvpPage_tip"));
}
