/*
 * Shows a collection of looks as a grid with details, and lets the player use or buy the selected
 * one. ShowLooks fills the grid and sets the first selection; clicks, use and purchase then all
 * end in Select, which renews the marks and the details together. Cells and dialog keep plain
 * pointers to the looks, so the collection must outlive them.
 */
#include "profile/ui/choice_dialog.h"

#include "engine/animation/particles.h"
#include "profile/ui/art_seting_dialog.h"
#include "rewards/prop_type.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/user.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

namespace {

const char* UseCaptionKey(const Cosmetic& look) {
    if (look.IsInUse()) return "btn_in_use";
    return look.IsOwn() ? "btn_use" : "btn_not_unlocked";
}

}  // namespace

void ChoiceItem::UpdateItem(const Cosmetic& look) {
    entry = &look;
    ShowPicture(look.GetId());
}

void ChoiceItem::UpdateMarks(const std::string& highlightedId) {
    SetDark(!entry->IsOwn());
    // The lock is for looks that are neither owned nor priced.
    objLock->SetActive(!entry->IsOwn() && entry->GetPrice() == 0);
    diamondGo->SetActive(entry->IsForSale());
    dotGo->SetActive(entry->IsNew());
    objOkGo->SetActive(entry->IsChosen());
    objSelectTag->SetActive(entry->GetId() == highlightedId);
}

void ChoiceDialog::ShowLooks(const std::vector<const Cosmetic*>& looks, const Cosmetic& inUse) {
    // Set before the grid is filled, because the lambda reads this member whenever it fills a
    // cell.
    highlightedId = inUse.IsChosen() ? inUse.GetId() : "";
    gridAdapter->Fill<ChoiceItem>(looks, [this](ChoiceItem& cell, const Cosmetic* look) {
        cell.UpdateItem(*look);
        cell.UpdateMarks(highlightedId);
    });
    curData = &inUse;
    ShowDetails();
}

void ChoiceDialog::Select(const Cosmetic& look) {
    curData = &look;
    highlightedId = look.GetId();
    // Only the visible cells need this; the others get their marks from the fill lambda when they
    // scroll into view.
    for (ChoiceItem* cell : gridAdapter->VisibleCells<ChoiceItem>()) {
        cell->UpdateMarks(highlightedId);
    }
    ShowDetails();
}

void ChoiceDialog::ShowDetails() {
    ShowPreview(curData->GetId());
    textName->SetText(curData->GetName());
    textDesc->SetText(curData->GetDesc());
    textPrice->Show(PropType::Diamond, curData->GetPrice());
    textBtnDesc->SetText(Localization::Get(UseCaptionKey(*curData)));
    btnDiamondGo->SetActive(curData->IsForSale());
    btnConfirmGo->SetActive(!curData->IsForSale());
    btnConfirmGo->SetGray(curData->IsInUse() || !curData->IsOwn());
}

void ChoiceDialog::OnItemClicked(ChoiceItem* cell) {
    const Cosmetic& look = cell->Entry();
    if (look.IsNew()) {
        // The tag goes before Select runs, so that UpdateMarks already finds the look no longer
        // new and hides its dot.
        look.RemoveNewTag();
        if (auto* tabs = FindPage<ArtSetingDialog>()) tabs->UpdateRedPointShow();
    }
    Select(look);
}

void ChoiceDialog::OnConfirmClicked() {
    if (!curData) return;
    if (!curData->Use()) return TipMgr::Show(Localization::Get("common_not_unlocked"));
    // Selecting the same look again refreshes the caption and moves the chosen mark to its new
    // cell.
    Select(*curData);
}

void ChoiceDialog::OnBuyClicked() {
    // The callback keeps the look that was selected when the prompt opened, so the prompt's price
    // and the purchase concern the same look whatever curData points to later.
    const Cosmetic* look = curData;
    if (!look || !Game::user->IsDiamondEnough(look->GetPrice(), true)) return;
    const auto buy = [this, look] {
        look->Buy();
        Select(*look);
        AudioMgr::PlaySound(SoundDefine::TaskFinished1);
        Particles::Spawn(previewStage, "burst");
    };
    PromptDialog::ShowTip(Localization::Format("common_cost_diamon", look->GetPrice()), buy);
}
