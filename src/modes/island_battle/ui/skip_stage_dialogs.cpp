#include "modes/island_battle/ui/skip_stage_dialogs.h"

#include "base/strings.h"
#include "battle/ladder/ui/instant_battle_dialogs.h"
#include "battle/ui/battle_cells.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/ui/battle_island_page.h"
#include "modes/island_battle/ui/treasure_dialogs.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(SkipStageDialog);
REGISTER_COMPONENT(SkipRewardItem);
REGISTER_COMPONENT(SkipStageRewardDialog);

namespace {

constexpr std::string_view kTitleSeparator = "\xef\xbc\x8c";

BattleIsland& TheRun() {
    return *Game::battleIsland;
}

}  // namespace

void SkipStageDialog::Refresh() {
    const bool isVip = Game::user->IsVip();
    vipInfoGo->SetActive(isVip);
    vipSkipBtnGo->SetActive(isVip);
    vipGo->SetActive(!isVip);
    adSkipBtnGo->SetActive(!isVip);
    stage = TheRun().GetSkipStage();
    btnGroupGo->SetActive(stage > 0);
    if (stage > 0) {
        desText->SetText(Localization::Get("common_ad"));
        skipStageText->SetText(Localization::Format("SkipStageDialog_skip_des", stage));
    } else {
        skipStageText->SetText(Localization::Get("SkipStageDialog_tip"));
    }
    TickPerSecond();
}

void SkipStageDialog::TickPerSecond() {
    if (btnGroupGo->IsActiveSelf()) return;
    desText->SetText(Localization::Format("SkipStageDialog_des1",
                                          Tools::ToTimeHMS(TheRun().LeftResetTimeInSeconds())));
}

void SkipStageDialog::OnAdSkipClicked() {
    AdMgr::ShowVideoAd(this, "skip_escape_stage", [this] { SkipStage(); });
}

void SkipStageDialog::OnVipSkipClicked() {
    SkipStage();
}

void SkipStageDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("SkipStageDialog_title"),
                            Localization::Get("SkipStageDialog_des"));
}

void SkipStageDialog::SkipStage() {
    Close();
    if (stage <= 0 || TheRun().GetSkipStage() <= 0) return;
    const auto skip = std::make_shared<StageSkip>(stage);
    const auto run = [skip] {
        if (skip->Begin()) ShowRewardTreasure(skip);
    };
    auto* page = GetPage<BattleIsLandPage>();
    if (!page || !page->isActive()) return run();
    page->PassStages(skip->Stages(), run);
}

void SkipStageDialog::ShowRewardTreasure(std::shared_ptr<StageSkip> skip) {
    std::vector<int> offer;
    if (!skip->TakeNext(offer)) {
        return void(ShowPage<SkipStageRewardDialog>(
            SkipStageRewardDialog::Param{skip, TheRun().CheckAndShowSlot()}));
    }
    TreasureSelectDialog::Open(TreasureSelectDialog::Mode::StageReward, offer, [skip] {
        skip->Advance();
        ShowRewardTreasure(skip);
    });
}

void SkipRewardItem::Init(const RewardData& shown, const std::string& title, bool isSlot,
                          bool isVip) {
    reward = shown;
    rewardItem->UpdateItem(shown);
    titleText->SetText(Localization::Get(title));
    slotGo->SetActive(isSlot);
    vipGo->SetActive(isVip);
}

void SkipStageRewardDialog::Refresh() {
    const auto param = Data<Param>();
    if (!param.skip) return;
    skip = param.skip;
    isSlot = param.isSlot;
    rewards = param.skip->StageRewards();
    challengeRewards = param.skip->ChallengeRewards();
    InitResultItems(param.skip->Titles());
    SetBattleReward();
}

void SkipStageRewardDialog::InitResultItems(const std::string& resultInfo) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= resultInfo.size() && !resultInfo.empty();) {
        const size_t end = resultInfo.find(kTitleSeparator, start);
        parts.push_back(resultInfo.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + kTitleSeparator.size();
    }
    Layout::Fill<InstantBattleResultItem>(
        *successResultStageItems, parts,
        [](InstantBattleResultItem& line, const std::string& part) { line.Init(part, true); });
}

void SkipStageRewardDialog::SetBattleReward() {
    struct Shown {
        RewardData reward;
        const char* title;
        bool isSlot, isVip;
    };
    std::vector<Shown> shown;
    const auto block = [&](bool slotMark, bool vipMark) {
        for (const auto& reward : rewards)
            shown.push_back({reward, "common_stage", slotMark, vipMark});
        for (const auto& reward : challengeRewards)
            shown.push_back({reward, "common_challenge", slotMark, vipMark});
    };
    block(false, false);
    if (isSlot) block(true, false);
    if (Game::user->IsSVip()) block(false, true);
    Layout::Fill<SkipRewardItem>(*contentTf, shown, [](SkipRewardItem& item, const Shown& entry) {
        item.Init(entry.reward, entry.title, entry.isSlot, entry.isVip);
    });
}

void SkipStageRewardDialog::OnCollectClicked() {
    if (skip && skip->Collect(isSlot)) BattleRewardItem::FlyAll(*contentTf);
    Close();
}
