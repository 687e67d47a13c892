#include "ui/dialogs/func_details_dialog.h"

#include "ui/ui.h"

REGISTER_COMPONENT(FuncDetailsDialog);

void FuncDetailsDialog::Show(std::string title, std::string description) {
    strTitle = std::move(title);
    strDesc = std::move(description);
    ShowPage<FuncDetailsDialog>();
}

void FuncDetailsDialog::Refresh() {
    textTitle->SetText(strTitle);
    textDesc->SetText(strDesc);
    scroll->ScrollToStart();
}
