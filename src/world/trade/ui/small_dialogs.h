#pragma once

#include "ui/ui_page.h"

class ImagePropertyIntSync;
class Price;
class RecyclingList;

/// One more order for the day: the advert leaves out the rank's highest star level, diamonds its
/// lowest.
class TradeAddExtraDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnVideoClicked);
    HANDLER(OnDiamondClicked);
    void SetStar(Text& text, Image& tier, int star) const;

    Bound<Text> textStar1{this, "textStar1"};
    Bound<Text> textStar2{this, "textStar2"};
    Bound<Text> textStar3{this, "textStar3"};
    Bound<Text> textStar4{this, "textStar4"};
    Bound<Image> imgStarProp1{this, "textStar1Prop"};
    Bound<Image> imgStarProp2{this, "textStar2Prop"};
    Bound<Image> imgStarProp3{this, "textStar3Prop"};
    Bound<Image> imgStarProp4{this, "textStar4Prop"};
    Bound<Price> textDiamond{this, "textDiamond"};
};

/// Confirms a VIP's quick dispatch: what the filled orders pay, and the crews that will sail.
class TradeQuickDispatchDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnDispatchClicked);

    Bound<RecyclingList> rewardListAdapter{this, "rewardListAdapter"};
    Bound<RecyclingList> cardListAdapter{this, "cardListAdapter"};
};
