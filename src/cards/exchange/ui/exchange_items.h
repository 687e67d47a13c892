#pragma once

#include "cards/exchange/card_exchange.h"
#include "ui/widgets/scale_button.h"

class CardHead;
class Text;

/// An entry of the exchange: the kind of card that it gives.
class ExchangeItem : public ScaleButton {
public:
    void Init(const ExchangeCardCfg& entry, bool isChosen = false);

    Bound<CardHead> head{this, "head"};

private:
    Bound<Text> nameText{this, "entryName"};
    Bound<Node> chosenGo{this, "chosen"};
};

/// A card's spare copies and how many of them are offered, with the marks that the entry looks at.
class ExchangeCardIcon : public ScaleButton {
public:
    void Init(const ExchangeCardCfg& entry, const CardExchange::CopyOffer& offer);

    Bound<Button> removeBtn{this, "takeBackBtn"};

private:
    Bound<CardHead> head{this, "head"};
};
