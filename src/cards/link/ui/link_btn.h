#pragma once

#include "cards/card.h"
#include "engine/layout/layout.h"

class Image;
class Text;

/// The way into a card's link: on every SS card, and on an S card while it is linked.
class LinkBtn : public Component {
public:
    void SetCard(std::shared_ptr<Card> shown);

private:
    void UpdateShow();
    HANDLER(OnLinkClicked);

    Bound<Image> partnerIcon{this, "linkIcon"};
    Bound<Text> label{this, "linkText"};
    std::shared_ptr<Card> card;
    Subscriptions events;
};
