/*
 * Show keeps the texts in static members and opens the page, whose Refresh fills them in and fits
 * the scroll area to them.
 */
#include "ui/dialogs/func_details_dialog.h"

#include "ui/ui.h"

REGISTER_COMPONENT(FuncDetailsDialog);

namespace {

/// Between these the dialog grows with its text; a longer text scrolls.
constexpr float kLowestSheet = 280;
constexpr float kHighestSheet = 720;

}  // namespace

void FuncDetailsDialog::Show(std::string title, std::string description) {
    strTitle = std::move(title);
    strDesc = std::move(description);
    ShowPage<FuncDetailsDialog>();
}

void FuncDetailsDialog::Refresh() {
    textTitle->SetText(strTitle);
    textDesc->SetText(strDesc);
    Layout::Rebuild(*GetNode());
    // Needs the layout rebuilt first: content 150 high gives 280, 500 stays 500, and 900 gives 720
    // and scrolls.
    scroll->GetNode()->SetHeight(
        std::clamp(scroll->Content()->Size().y, kLowestSheet, kHighestSheet));
    scroll->ScrollToStart();
}
