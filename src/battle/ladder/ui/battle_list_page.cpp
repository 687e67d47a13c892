/*
 * Opens the ways to battle and shows which of them are ready. BattleModeEntry settles its state in
 * OnEnable: coming soon, locked or open. For an open arena it also shows timerGo, and Update takes
 * that node's active flag as its signal to count down and to make the pending announcement. The
 * announcement can reach back to BattleListPage, whose ShowGuideArrow points at an entry. A click
 * is judged by the lock node that OnEnable set.
 */
#include "battle/ladder/ui/battle_list_page.h"

#include "modes/arena/pvp_mgr.h"
#include "modes/arena/ui/pvp_season_dialogs.h"
#include "profile/rating/rating_mgr.h"
#include "shell/const_define.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/coming_soon.h"
#include "ui/guide/guide_arrow.h"
#include "ui/home/new_func_prompt_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleListPage);
REGISTER_COMPONENT(BattleModeEntry);

namespace {

constexpr float kArrowDelay = 0.1f;
constexpr float kPulseTime = 0.2f;

const char* PageOfMode(bool isArena) {
    return isArena ? "PvPPage" : "BattleIsLandPage";
}

}  // namespace

void BattleListPage::Refresh() {
    pvpGroup->SetActive(ConstDefine::IsNetOpen);
}

void BattleListPage::ShowGuideArrow(const std::string& guideType) {
    // The string is captured by copy, because the caller's reference may be gone when the delay
    // ends.
    Tweens::Delay(this, kArrowDelay, [=, this] {
        guideArrow->ShowGuide(guideType);
        arenaArrow->ShowGuide(guideType);
    });
}

void BattleListPage::OnTeamClicked() {
    ShowPage("BattleTeamPage");
}

void BattleListPage::OnCloseClicked() {
    Close();
    Game::ratingMgr->CheckShowRatingDialog();
}

void BattleModeEntry::Configure(LayoutAttributes& attributes) {
    attributes.Read("isArena", isArena);
}

int BattleModeEntry::UnlockStage() const {
    return isArena ? ConstDefine::UnlockPvP : ConstDefine::UnlockEscapeIland1;
}

void BattleModeEntry::OnEnable() {
    // A mode that this version lacks names no island, since reaching it would open nothing.
    const bool exists = HasPage(PageOfMode(isArena));
    // A page that does not exist is not locked, so it gets the coming-soon text rather than a
    // stage number. With an unlock at 30, a player at stage 20 sees the lock and the number 30.
    const bool isLocked = exists && Game::user->Stage() < UnlockStage();
    lockGo->SetActive(isLocked);
    stateGo->SetActive(isLocked || !exists);
    stateText->SetText(isLocked
                           ? fmt::format("{} {}", Localization::Get("title_stage"), UnlockStage())
                           : Localization::Get("common_comingSoon"));
    const bool isOpen = isArena && exists && !isLocked;
    timerGo->SetActive(isOpen);
    if (!isOpen) return;
    ShowChallengesLeft();
    isAnnouncementDue = true;
    // The time shown is never below 0, so -1 makes the first Update write the text.
    lastTime = -1;
}

void BattleModeEntry::Update() {
    if (!timerGo->IsActiveSelf()) return;
    // The hub is also built ahead, out of sight, where no announcement belongs.
    if (isAnnouncementDue && UIPage::IsOpen("BattleListPage")) {
        // Cleared first, so that the announcement is tried once per enabling.
        isAnnouncementDue = false;
        AnnounceOnce();
    }
    const int64_t left = std::max<int64_t>(0, Game::pvpMgr->ActivityLeftTimeInSeconds());
    if (left == lastTime) return;
    lastTime = left;
    timerText->SetText(Tools::FormatTimePvp(left));
}

/// The first visit after the arena opens flies its icon in, and points at the way in.
void BattleModeEntry::AnnounceOnce() {
    const auto pulse = [this] {
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(GetNode(), 1.1f, kPulseTime))
            .Append(Tweens::Scale(GetNode(), 1.f, kPulseTime));
        if (auto* hub = UIPage::GetPage<BattleListPage>()) hub->ShowGuideArrow("PvpBattle");
    };
    // The prompt is given the text's world position, which has to reflect the text just set.
    Layout::Rebuild(*GetNode());
    NewFuncPromptDialog::CheckShowNewFuncPrompt(FuncType::BattlePvP, ConstDefine::UnlockPvP,
                                                stateText->GetNode()->WorldPosition(), pulse);
}

void BattleModeEntry::ShowChallengesLeft() {
    // OnEnable has hidden this node for an open mode; here it returns to show the challenges left,
    // such as 3/5.
    stateGo->SetActive(true);
    stateText->SetText(fmt::format("{}/{}", Game::pvpMgr->GetLeftChallengeCount(),
                                   PvPVo::DailyFreeChallengeCount));
}

void BattleModeEntry::OnClicked() {
    if (lockGo->IsActiveSelf())
        return TipMgr::Show(Localization::Format("common_unlockTip", UnlockStage()));
    if (!isArena || !HasPage(PageOfMode(isArena)))
        return void(ShowPageOrComingSoon(PageOfMode(isArena)));
    // The arena opens on the server's season and standing, over the pages that it hides.
    PvpRedPoint::OnEnterPvp();
    // The open pages are put away before the arena page is shown, so that it is not among them,
    // and they come back when it closes.
    Game::pvpMgr->EnterArena([] {
        UIPage::PushAllPage();
        UIPage::ShowPage("PvPPage")->OnPageClosed = UIPage::PopAllPage;
    });
}
