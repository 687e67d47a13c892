#pragma once

#include "engine/layout/layout.h"
#include "rewards/prop_type.h"
#include "rewards/recruit/recruit_type.h"

class Image;
class Price;
class Text;

/// A button that says how many cards it draws, and for what.
class DrawButton : public Component {
public:
    static std::string Caption(int cards);

    void Offer(int cards, PropType paidIn, double price);

private:
    Bound<Text> captionText{this, "drawCaption"};
    Bound<Image> priceIcon{this, "drawPriceIcon"};
    Bound<Price> priceText{this, "drawPrice"};
};

/// The "i" of a draw dialog, and the odds that it brings up.
class DrawOdds : public Component {
public:
    /// Starts out folded away.
    void InitTips(RecruitType type);

private:
    HANDLER(OnInfoClicked);
    HANDLER(OnInfoCloseClicked);

    Bound<Node> objTips{this, "objTips"};
    Bound<Node> lines{this, "oddsLines"};
};
