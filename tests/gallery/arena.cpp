#include "base/clock.h"
#include "config/arena_tables.h"
#include "drive/gallery.h"
#include "map/camera/scene_camera_controller.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_record_vo.h"
#include "modes/arena/pvp_track.h"
#include "modes/arena/ui/pvp_rank_rock.h"
#include "modes/arena/ui/pvp_record_dialog.h"
#include "modes/arena/ui/pvp_season_dialogs.h"
#include "net/client/server_api.h"

namespace {

/// The arena as its tile opens it: entered on the server, at the season's standing.
void EnterArena() {
    Game::pvpMgr->EnterArena({});
    Player::Wait(0.2);
    Game::pvpMgr->SetTokenScore(7);
    Game::pvpMgr->DefendeTeam() = Game::user->BattleTeam();
}

std::vector<PlayerProfileVo> Opponents() {
    std::vector<PlayerProfileVo> opponents;
    Game::pvpMgr->GetChallengeList([&](auto list) { opponents = list; }, {});
    Player::Wait(0.2);
    return opponents;
}

}  // namespace

GALLERY_PAGE(PvPPage) {
    EnterArena();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvPPage");
}

// Part way up a sub-level of the second rank, whose milestones below are paid and ticked.
GALLERY_PAGE(PvPPage_Climbing) {
    EnterArena();
    Game::pvpMgr->SetScore(1262);
    Game::pvpMgr->SetCollectedRewardScore(1262);
    UIPage::ShowPage("PvPPage");
    Player::Wait(1);
}

// Far beyond the highest rank's last sub-level, which holds every higher score: the marker stands
// at the end of the track.
GALLERY_PAGE(PvPPage_Top) {
    EnterArena();
    const int top = PvpTrack::Build().back().subLevels.back().minScore;
    Game::pvpMgr->SetScore(top + 500);
    Game::pvpMgr->SetCollectedRewardScore(top + 500);
    UIPage::ShowPage("PvPPage");
    Player::Wait(1);
}

GALLERY_PAGE(PvpFirstChallengeDialog) {
    EnterArena();
    const std::vector<PlayerProfileVo> robot = Opponents();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvpFirstChallengeDialog", robot);
}

GALLERY_PAGE(PvpChallengeDialog) {
    EnterArena();
    Game::user->PvPVo().determineCount = PvPMgr::DetermineCount;
    const std::vector<PlayerProfileVo> opponents = Opponents();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvpChallengeDialog", opponents);
}

namespace {

constexpr double kAFightsLength = 30;

/// Two fights with residents of the built-in server, one won and one lost, as the server keeps
/// them.
std::vector<PvpRecordVo> Records() {
    EnterArena();
    Game::user->PvPVo().determineCount = PvPMgr::DetermineCount;
    const std::vector<PlayerProfileVo> opponents = Opponents();
    for (int i = 0; i < 2 && i < std::ssize(opponents); ++i) {
        Game::pvpMgr->UploadBattleRecord(opponents[i], i == 0, 4242 + i);
        Player::Wait(0.2);
        // The server takes no fight sooner than one can be played after the last.
        Clock::Advance(kAFightsLength);
    }
    std::vector<PvpRecordVo> records;
    Game::serverAPI->GetRecordList(Game::pvpMgr, [&](auto list) { records = list; }, {});
    Player::Wait(0.2);
    return records;
}

}  // namespace

GALLERY_PAGE(PvPRecordDialog) {
    const std::vector<PvpRecordVo> records = Records();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvPRecordDialog", records);
}

GALLERY_PAGE(PvPRecordDialog_Empty) {
    EnterArena();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvPRecordDialog", std::vector<PvpRecordVo>{});
}

GALLERY_PAGE(PvPReportDetailDialog) {
    const std::vector<PvpRecordVo> records = Records();
    Gallery::BeginOpening();
    if (!records.empty()) PvPRecordDialog::ShowStatistics(records[0]);
}

GALLERY_PAGE(PvPReplayResultDialog) {
    const std::vector<PvpRecordVo> records = Records();
    Gallery::BeginOpening();
    if (!records.empty()) UIPage::ShowPage("PvPReplayResultDialog", records[0]);
}

GALLERY_PAGE(PvpRankPage) {
    EnterArena();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvpRankPage");
}

GALLERY_PAGE(PvPSessionRewardDialog) {
    const auto& ranks = PvPRankCfgMgr::Instance().Dict();
    UIPage::ShowPage("PvPSessionRewardDialog", &ranks[ranks.size() / 2]);
}

GALLERY_PAGE(PvPSessionRewardDialog_SeasonEnd) {
    UIPage::ShowPage("PvPSessionRewardDialog", PvPSeasonEnd{1372});
}

GALLERY_PAGE(PvPRewardShowDialog) {
    UIPage::ShowPage("PvPRewardShowDialog", PvPMgr::GetSessionRewardByScore(1500));
}

GALLERY_PAGE(PvPTokenDialog) {
    EnterArena();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvPTokenDialog");
}

// Well into the season: the track opens on the levels still to reach, over the backdrop's bands.
GALLERY_PAGE(PvPTokenDialog_Bought) {
    EnterArena();
    Game::pvpMgr->ActiveToken();
    Game::pvpMgr->SetTokenScore(40);
    Game::pvpMgr->CollectTokenReward(1, false);
    UIPage::ShowPage("PvPTokenDialog");
}

GALLERY_PAGE(PvpTokenBuyDialog) {
    EnterArena();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvpTokenBuyDialog");
}

namespace {

/// The hall of fame as a tap on its statue opens it, once the leaders have come from the server.
void OpenHallOfFame() {
    Player::WaitUntil(
        [] {
            const PvPRankRock* rock = PvPRankRock::Instance();
            return rock && !rock->GetRankDatas().empty();
        },
        5);
    // It stands at the edge of the buildings, out of the first view.
    Game::cameraController->MoveToPosition(PvPRankRock::Instance()->GetNode()->WorldPosition(), 0);
    Player::Wait(0.1);
    Gallery::BeginOpening();
    Player::Tap("pvpRankRock");
    Player::Wait(0.5);
}

}  // namespace

GALLERY_PAGE(PvPRankRockDialog) {
    OpenHallOfFame();
}

GALLERY_PAGE(PvPRankRockDialog_Liked) {
    Game::user->SetPvpWorshipTime(Tools::GetSystemTimeInSeconds() + 3 * 3600 + 25 * 60);
    OpenHallOfFame();
}
