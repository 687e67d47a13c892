/*
 * Fills a list with the cards it is given, marks the current one, and hands a tapped card to the
 * caller's callback.
 */
#include "cards/link/ui/link_select_dialog.h"

#include "cards/ui/card_show_item.h"
#include "ui/ui.h"

/// A card to pick. A linked one is grey and takes no taps.
class LinkSelectCardItem : public ScaleButton {
public:
    void Show(const std::shared_ptr<Card>& card, bool isCurrent) {
        face->InitWithInfo(card);
        face->SetSelected(isCurrent);
        face->GetNode()->SetGrey(card->IsLinked());
        linkTagGo->SetActive(card->IsLinked());
        SetInteractable(!card->IsLinked());
        GetNode()->SetName(fmt::format("pick{}", card->GetId()));
    }

private:
    Bound<CardShowItem> face{this, "face"};
    Bound<Node> linkTagGo{this, "linkMark"};
};
REGISTER_COMPONENT(LinkSelectCardItem);
REGISTER_COMPONENT(LinkSelectDialog);

void LinkSelectDialog::Refresh() {
    const auto choice = Data<Choice>();
    list->Fill<LinkSelectCardItem>(choice.cards, [this, choice](auto& cell, const auto& card) {
        // This compares pointers, not ids, so a null current card marks nothing.
        cell.Show(card, card == choice.curChooseCard);
        // The callback is copied into the handler, so it does not depend on the local `choice`.
        // The page closes first, and an empty callback is skipped.
        cell.onClick.Set(this, [this, card, selected = choice.OnSelected] {
            Close();
            if (selected) selected(card);
        });
    });
    list->ScrollToStart();
}
