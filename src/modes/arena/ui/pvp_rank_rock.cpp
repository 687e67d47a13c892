/*
 * Puts the arena's leader on a statue in the world and opens a side panel with the best players,
 * where a like earns diamonds. The statue asks for the rows once when created, keeps them and
 * takes newer ones through SetPvpRankListDatas; the panel reads them from the statue each time it
 * opens. Opening and closing go through the static Show and Hide pair, because these also save and
 * restore the camera, the other pages and the task display.
 */
#include "modes/arena/ui/pvp_rank_rock.h"

#include "engine/scene/scene.h"
#include "islands/island_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "map/input/platform_raycast.h"
#include "modes/arena/pvp_mgr.h"
#include "net/client/server_api.h"
#include "net/friends/ui/player_detail_info_dialog.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(PvPRankRock);
REGISTER_COMPONENT(PvPRankRockItem);
REGISTER_COMPONENT(PvPRankRockDialog);

namespace {

/// The statue asks for no more than the three that the hall of fame is known for.
constexpr int kRowsAsked = 3;
constexpr int kMedals = 3;
constexpr float kCameraSeconds = 0.2f;
constexpr float kPanelSeconds = 0.2f;
constexpr float kPanelTravel = 1000;
/// The panel covers the right of the screen, so the statue goes left of the middle: by this part
/// of the width that the camera shows when a world unit is a hundred design pixels.
constexpr float kStatueShift = 0.15f;
constexpr float kWorldPerPixel = 0.01f;
constexpr Vec2 kStatueRise{0, 0.3f};
constexpr Vec2 kCameraAbovePanel{0.5f, 2};
/// Closer than any zoom of the player's.
constexpr float kCloseUp = SceneCameraController::minOthographicSize + 0.5f;

/// Where the panel rests; it slides in from further right.
float panelRestX = 0;

}  // namespace

// --- the statue ----------------------------------------------------------------------------

void PvPRankRock::OnCreate() {
    instance = this;
    Game::serverAPI->GetRankList(
        this, 1, kRowsAsked,
        [this](std::vector<PvpRankVo> rows, int) { SetPvpRankListDatas(std::move(rows)); }, {});
}

void PvPRankRock::OnEnable() {
    // The statue's visibility also depends on the island's mode, so the kept rows are applied
    // again. The parameter is taken by value, so the rows leave the member and come straight back
    // into it.
    if (hasAnswer) SetPvpRankListDatas(std::move(pvpRankDatas));
}

void PvPRankRock::OnDestroy() {
    // Closing the panel here also gives back the camera and the pages it had pushed aside.
    if (PvPRankRockDialog::IsOpen()) PvPRankRockDialog::HidePvPRankRockDialog();
}

void PvPRankRock::SetPvpRankListDatas(std::vector<PvpRankVo> rankDatas) {
    pvpRankDatas = std::move(rankDatas);
    // An empty list counts as an answer too; it hides the statue.
    hasAnswer = true;
    if (Node* statue = GetNode()->Parent()) {
        statue->SetActive(!pvpRankDatas.empty() && Game::islandMgr->IsNormalModel());
    }
    ShowLeader();
}

void PvPRankRock::ShowLeader() {
    if (pvpRankDatas.empty()) return;
    // Relies on the rows being ordered best first. The request made in OnCreate starts at place 1.
    const PvpRankVo& leader = pvpRankDatas.front();
    playerAvatarItem->Show(leader.playerAvatarPack);
    textName->SetText(Tools::NonBreakingSpace(leader.name));
}

void PvPRankRock::OnRockClicked() {
    if (PvPRankRockDialog::IsOpen()) return PvPRankRockDialog::HidePvPRankRockDialog();
    const Vec2 screen = Scene::ScreenSize();
    // For example, a design height of 1000 on a 2:1 screen gives 1000 * 2 * 0.01 = 20 units, so
    // the camera aims 20 * 0.15 = 3 units further right and the statue appears that much further
    // left.
    const float usualWidth = ConstDefine::DesignResolution.y * screen.x / screen.y * kWorldPerPixel;
    PvPRankRockDialog::ShowPvPRankRockDialog(GetNode()->WorldPosition() + kStatueRise +
                                             Vec2{usualWidth * kStatueShift, 0});
}

// --- a row -----------------------------------------------------------------------------------

void PvPRankRockItem::Init(const PvpRankVo& row) {
    rankVo = row;
    const bool hasMedal = row.rank >= 1 && row.rank <= kMedals;
    rankImg->GetNode()->SetActive(hasMedal);
    if (hasMedal) rankImg->SetSprite(Theme::FindSprite(fmt::format("medal_{}", row.rank)));
    rankText->GetNode()->SetActive(!hasMedal);
    rankText->SetText(std::to_string(row.rank));
    avatar->Show(row.playerAvatarPack);
    textName->SetText(row.name);
    textRank->SetText(fmt::format("{}: {}", Localization::Get("title_stage"), row.stage));
    GetNode()->SetActive(true);
}

void PvPRankRockItem::OnItemClicked() {
    if (rankVo.playerId > 0) PlayerDetailInfoDialog::ShowPlayer(this, rankVo.playerId);
}

// --- the panel -------------------------------------------------------------------------------

bool PvPRankRockDialog::IsOpen() {
    const auto* dialog = GetPage<PvPRankRockDialog>();
    return dialog && dialog->isActive();
}

void PvPRankRockDialog::ShowPvPRankRockDialog(Vec2 position) {
    const PvPRankRock* rock = PvPRankRock::Instance();
    // Leaves before the pages or the camera are touched, so there is nothing to undo.
    if (!rock || rock->GetRankDatas().empty()) {
        return TipMgr::Show(Localization::Get("common_internet_error"));
    }
    PushAllPage();
    SceneCameraController& camera = *Game::cameraController;
    // Running animations stop before the position is read; otherwise a point halfway through a
    // glide would be remembered as the place to return to.
    camera.StopAnimations();
    lastMovePos = camera.CameraPosition();
    camera.SetEnabled(false);
    // Has to be read before ScaleTo starts towards the close-up, since closing scales back to this
    // size.
    lastOrthoSize = camera.OrthographicSize();
    // Unbounded: the bounds hold only while the player has the camera.
    camera.MoveToPosition(position + kCameraAbovePanel, kCameraSeconds);
    camera.ScaleTo(kCloseUp, kCameraSeconds);
    Game::islandMgr->ResetTaskUIVisible(false);
    ShowPage<PvPRankRockDialog>();
}

void PvPRankRockDialog::HidePvPRankRockDialog() {
    PopAllPage();
    SceneCameraController& camera = *Game::cameraController;
    camera.SetEnabled(false);
    camera.ScaleTo(lastOrthoSize, kCameraSeconds);
    // The bounds are checked for the zoom being returned to, because the camera is still at the
    // close-up when this runs.
    camera.MoveToPosition(camera.CheckBounds(lastMovePos, lastOrthoSize), kCameraSeconds, {}, true);
    Game::islandMgr->ResetTaskUIVisible(true);
    ClosePage<PvPRankRockDialog>();
    HomeUIActionMgr::ShowPageAction(false);
}

void PvPRankRockDialog::OnCreate() {
    UIPage::OnCreate();
    // Taken once, before Active moves the panel. Read at each opening, it could pick up a position
    // partway through the slide.
    panelRestX = rightAdapterGo->AnchoredPosition().x;
    textAddCount->SetText(fmt::format("+{}", PvPMgr::WorshipRewardDiamond));
}

void PvPRankRockDialog::Active() {
    UIPage::Active();
    tipGo->SetActive(false);
    // A slide left over from a quick reopening would pull against the new one.
    Tweens::Kill(rightAdapterGo.Get());
    rightAdapterGo->SetAnchoredPosition(
        {panelRestX + kPanelTravel, rightAdapterGo->AnchoredPosition().y});
    Tweens::MoveAnchoredX(rightAdapterGo.Get(), panelRestX, kPanelSeconds).SetEase(Ease::Linear);
    // Lasts until Hide removes it. Left in place, a click on empty ground would send the camera
    // back to the remembered spot with the panel already closed.
    PlatformRaycast::OnClickEmpty.Set(this, [] { HidePvPRankRockDialog(); });

    const PvPRankRock* rock = PvPRankRock::Instance();
    // Stands in when there is no statue, so that all the rows are hidden.
    const std::vector<PvpRankVo> none;
    const std::vector<PvpRankVo>& best = rock ? rock->GetRankDatas() : none;
    const auto items = rows->GetAllInChildren<PvPRankRockItem>();
    for (size_t i = 0; i < items.size(); ++i) {
        // With two players and three rows, the third row is hidden. Players beyond the last row
        // are left out, as when the ranking page has handed over its whole first page.
        items[i]->GetNode()->SetActive(i < best.size());
        if (i < best.size()) items[i]->Init(best[i]);
    }
    RefreshLike();
}

void PvPRankRockDialog::Hide() {
    PlatformRaycast::OnClickEmpty.Remove(this);
    UIPage::Hide();
}

// Shows either the live button or the grey one with the time left to wait. It runs at each opening
// and after a like.
void PvPRankRockDialog::RefreshLike() {
    const bool canLike = Game::pvpMgr->CanWorship();
    btnClickedGo->GetNode()->SetActive(canLike);
    btnClickedGrayGo->SetActive(!canLike);
    if (!canLike) textTime->SetText(Tools::FormatTime(Game::pvpMgr->WorshipLeftSeconds()));
}

void PvPRankRockDialog::OnWorshipClicked() {
    if (!Game::pvpMgr->CanWorship()) return;
    RewardFlyMgr::ShowFlyPropCount = PvPMgr::WorshipRewardDiamond;
    // The diamonds fly from the like button, so they set off before RefreshLike can switch that
    // button off.
    RewardFlyMgr::FlyReward(RewardData(PropType::Diamond, PvPMgr::WorshipRewardDiamond, 0),
                            *btnClickedGo->GetNode());
    Game::pvpMgr->Worship();
    // Comes after Worship so that CanWorship is asked again once the like has been made.
    RefreshLike();
}

void PvPRankRockDialog::OnWaitClicked() {
    // The tip stays up until the next opening, when Active hides it.
    tipGo->SetActive(true);
}

void PvPRankRockDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("PvPRankRockDialog_title"),
                            Localization::Get("PvPRankRockDialog_desc"));
}

void PvPRankRockDialog::OnCloseClicked() {
    HidePvPRankRockDialog();
}
