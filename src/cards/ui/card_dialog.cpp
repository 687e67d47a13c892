/*
 * Hands each opening its card and clears the subscriptions both before a refresh and on hiding.
 */
#include "cards/ui/card_dialog.h"

#include "base/log.h"

void CardDialog::Refresh() {
    events.Clear();
    card = Data<std::shared_ptr<Card>>();
    if (card) return OnOpened();
    Log::Error("{} was opened without a card", PageName());
    Close();
}

void CardDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}
