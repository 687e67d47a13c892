#pragma once

#include "base/big_double.h"
#include "ui/ui_page.h"

class Price;
class ScrollNumber;

/// Shows what an absence of so many seconds (a `float`) has earned, and sells a bonus on top of it
/// for an advert or for diamonds, once per opening.
class OfflineRewardDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

    /// Runs after every closing.
    std::function<void()> HideCallBack;

protected:
    /// One of the sums earned, which rolls up when a bonus is bought.
    struct Earnings {
        Earnings(Component* page, const char* name) : text(page, name), scrollNumber(page, name) {}
        void Show(const BigDouble& earned);
        void Multiply(int multiple);

        Bound<Text> text;
        Bound<ScrollNumber> scrollNumber;
        BigDouble amount;
    };

    virtual void ShowEarnings();
    /// The bonus has been bought: the sums roll up to it.
    virtual void ShowMultiple(int multiple);

    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textCardCount{this, "textCardCount"};

private:
    void ShowAbsence(float offlineTime);
    void OfferBonus(bool isOffered);
    HANDLER(OnVideoClicked);
    HANDLER(OnDiamondClicked);

    Earnings coins{this, "textRewardCount"};
    Bound<Image> coinImg{this, "coinImg"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> textOfflineTime{this, "textOfflineTime"};
    Bound<Text> textOfflineTimeMax{this, "textOfflineTimeMax"};
    Bound<Image> imgProgress{this, "imgProgress"};
    Bound<Node> objArrow{this, "objArrow"};
    Bound<Text> textVideo{this, "textVideo"};
    Bound<Text> textMultiple{this, "textMultiple"};
    Bound<Price> textDiamond{this, "textDiamond"};
    Bound<Node> objVideo{this, "objVideo"};
    Bound<Node> objDiamond{this, "objDiamond"};
    Bound<Node> objCliam{this, "objCliam"};
};

/// The same for a casino event, whose special building has earned rum as well.
class OfflineRewardMultipleDialog : public OfflineRewardDialog {
private:
    void ShowEarnings() override;
    void ShowMultiple(int multiple) override;

    Earnings rum{this, "textRewardCount1"};
    Bound<Image> iconImg1{this, "iconImg1"};
};
