#include "modes/island_battle/ui/battle_island_tab_item.h"

#include "battle/ladder/ui/battle_list_page.h"
#include "engine/widgets/toggle.h"
#include "modes/island_battle/battle_island.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/home/new_func_prompt_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleIslandTabItem);
REGISTER_COMPONENT(IslandRedPoint);

namespace {

constexpr float kPulseTime = 0.2f;

BattleIsland& TheRun() {
    return *Game::battleIsland;
}

}  // namespace

bool BattleIslandTabItem::IsLocked(int tab) const {
    return Game::user->Stage() < UnlockStages[tab - 1];
}

void BattleIslandTabItem::OnEnable() {
    for (int tab = 1; tab <= int(lockGos.size()); ++tab) lockGos[tab - 1]->SetActive(IsLocked(tab));
    const int stored = TheRun().Difficulty() > 0 ? TheRun().GetTabIndex() : 1;
    toggles->SelectWithoutNotify(stored);
    OnTabChanged(stored);
    lastTime = -1;
    isAnnouncementDue = true;
    Update();
}

/// The first visit after the mode opens flies its icon in, and points at the way in.
void BattleIslandTabItem::AnnounceOnce() {
    const auto pulse = [this] {
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(GetNode(), 1.1f, kPulseTime))
            .Append(Tweens::Scale(GetNode(), 1.f, kPulseTime));
        if (auto* hub = UIPage::GetPage<BattleListPage>()) hub->ShowGuideArrow("IslandBattle");
    };
    Layout::Rebuild(*GetNode());
    NewFuncPromptDialog::CheckShowNewFuncPrompt(FuncType::BattleEscape,
                                                ConstDefine::UnlockEscapeIland1,
                                                unlockStageText->GetNode()->WorldPosition(), pulse);
}

void BattleIslandTabItem::Update() {
    // The hub is also built ahead, out of sight, where no announcement belongs.
    if (isAnnouncementDue && UIPage::IsOpen("BattleListPage")) {
        isAnnouncementDue = false;
        AnnounceOnce();
    }
    const int64_t left = TheRun().LeftResetTimeInSeconds();
    if (left == lastTime) return;
    lastTime = left;
    timerText->SetText(Tools::FormatTime(std::max<int64_t>(left, 0), false));
}

void BattleIslandTabItem::OnTabChanged(int index) {
    index = std::clamp(index, 1, int(lockGos.size()));
    const bool isLocked = IsLocked(index);
    if (isLocked) {
        unlockStageText->SetText(
            fmt::format("{} {}", Localization::Get("title_stage"), UnlockStages[index - 1]));
    }
    selectIndex = index;
    enterBtn->SetInteractableWithGray(!isLocked);
    unlockGo->SetActive(isLocked);
    timerGo->SetActive(!isLocked);

    // A run under way belongs to its sea until the day turns.
    const int stored = TheRun().GetTabIndex();
    if (TheRun().IsInited() && TheRun().Difficulty() > 0 && !TheRun().IsDailyRefresh() &&
        TheRun().IsRunInProgress() && index != stored) {
        TipMgr::Show(Localization::Get("BattleListPage_tip3"));
        selectIndex = stored;
        toggles->SelectWithoutNotify(stored);
        enterBtn->SetInteractableWithGray(true);
        unlockGo->SetActive(false);
        timerGo->SetActive(true);
    }
    topMaskImg->SetSprite(fmt::format("IslandBattle/sea_{}", selectIndex));
    seaName->SetText(Localization::Get(fmt::format("island_battle_difficulty_{}", selectIndex)));
}

void BattleIslandTabItem::OnEnterClicked() {
    if (IsLocked(selectIndex)) return TipMgr::Show(unlockStageText->GetText());
    IslandRedPoint::OnEnterIsland();
    UIPage::PushAllPage();
    UIPage* page = UIPage::ShowPage("BattleIsLandPage", BattleIsland::DifficultyOfTab(selectIndex));
    if (page) page->OnPageClosed = [] { UIPage::PopAllPage(); };
}

void IslandRedPoint::OnEnterIsland() {
    if (TheRun().IsShowRed()) TheRun().SetIsShowRed(false);
}

void IslandRedPoint::Bind() {
    Watch(TheRun(), BattleIsland::Event::RedPointChanged);
}

void IslandRedPoint::UpdateShow() {
    SetShowRedPoint(TheRun().IsShowRed());
}
