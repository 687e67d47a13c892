/*
 * Refresh prepares the chart rolled up, and nothing moves until MoveAction is called from outside.
 * That call unrolls it, starts the passage and marks that the next page is due; closing rolls the
 * chart up before the page goes.
 */
#include "islands/stage_map/ui/stage_map_dialog.h"

#include "config/island_tables.h"
#include "islands/island_mgr.h"
#include "islands/stage_map/stage_map_mgr.h"
#include "islands/stage_map/ui/stage_map_item.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "ui/ui.h"

REGISTER_COMPONENT(StageMapDialog);

namespace {

constexpr float kChartWidth = 1527;
constexpr float kUnrollSeconds = 0.5f;

}  // namespace

void StageMapDialog::Refresh() {
    stage = Data<int>();
    isCanClickCloseTag = true;
    textTitle->SetText(Game::islandMgr->GetSeaName());
    Tweens::Kill(scroll);
    scroll->SetWidth(0);
    const IslandCfg* island = IslandCfgMgr::Instance().GetDataByID(stage);
    // A stage missing from the table gives index -1 and sea 0.
    stageMapItem->InitItems(StageMapMgr::GetIndexByStage(stage), island ? island->seaAreaId : 0);
    content->SetActive(false);
}

void StageMapDialog::MoveAction() {
    // A chart that has gone or is already rolling up must not be unrolled again.
    if (!isActived || !isCanClickCloseTag) return;
    isCloseOpenStageProduceTag = true;
    AudioMgr::PlaySound(SoundDefine::MapOpen);
    content->SetActive(true);
    RollTo(kChartWidth, [this] { Tweens::Shake(content, 10, 0.5f); });
    stageMapItem->StartAction(StageMapMgr::GetIndexByStage(stage));
}

void StageMapDialog::OnCloseClicked() {
    // Clearing the flag in the same step makes further taps do nothing while the chart rolls up.
    if (std::exchange(isCanClickCloseTag, false)) RollTo(0, [this] { Close(); });
}

void StageMapDialog::RollTo(float width, std::function<void()> onRolled) {
    // Opening and closing drive the same width, so the earlier roll has to stop first.
    Tweens::Kill(scroll);
    Tweens::Size(scroll, {width, scroll->Size().y}, kUnrollSeconds)
        .SetEase(Ease::InCubic)
        .OnComplete(std::move(onRolled));
}

void StageMapDialog::Hide() {
    stageMapItem->Clear();
    UIPage::Hide();
    // A chart closed without having been unrolled does not lead on to the next page.
    if (std::exchange(isCloseOpenStageProduceTag, false)) ShowPage("StageProduceDialog");
}
