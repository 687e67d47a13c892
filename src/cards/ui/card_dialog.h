#pragma once

#include "cards/card.h"
#include "ui/ui_page.h"

/// A page about one card, which is its data.
class CardDialog : public UIPage {
public:
    void Refresh() final;
    void Hide() override;

protected:
    /// At every opening, with `card` set and `events` empty.
    virtual void OnOpened() = 0;

    std::shared_ptr<Card> card;
    /// They end when the page closes.
    Subscriptions events;
};
