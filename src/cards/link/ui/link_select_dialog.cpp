#include "cards/link/ui/link_select_dialog.h"

#include "cards/ui/card_show_item.h"
#include "ui/ui.h"

REGISTER_COMPONENT(LinkSelectDialog);

void LinkSelectDialog::Refresh() {
    const auto choice = Data<Choice>();
    list->Fill<Button>(choice.cards, [this, choice](Button& cell, const auto& card) {
        Node& node = *cell.GetNode();
        auto& face = *node.GetInChildren<CardShowItem>();
        face.InitWithInfo(card);
        face.SetSelected(card == choice.curChooseCard);
        face.GetNode()->SetGrey(card->IsLinked());
        node.Find("linkMark")->SetActive(card->IsLinked());
        node.SetName(fmt::format("pick{}", card->GetId()));
        cell.SetInteractable(!card->IsLinked());
        cell.onClick.Set(this, [this, card, selected = choice.OnSelected] {
            Close();
            if (selected) selected(card);
        });
    });
    list->ScrollToStart();
}
