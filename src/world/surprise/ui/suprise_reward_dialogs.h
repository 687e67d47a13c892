#pragma once

#include "rewards/reward_data.h"
#include "ui/ui_page.h"
#include "world/surprise/suprise_reward_mgr.h"

class Price;
class PropItem;
class ScaleButton;

/// The carriage's coins, for a tap or ten times over for an advert.
class SupriseRewardCoinsDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnVideoClicked);
    HANDLER(OnClaimClicked);
    HANDLER(OnNoAdClicked);
    void Claim(bool isAfterAdvert);

    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textCoins{this, "textCoins"};
    Bound<Text> textVideoMultiple{this, "textVideoMultiple"};
    Bound<Image> imgIcon{this, "imgIcon"};
    RewardData curReward;
};

/// A flying boat's box: once for an advert, or several times over for diamonds. The box is read
/// when the dialog opens, so a boat that flies off meanwhile still leaves its box to claim.
class SupriseRewardBoxDialog : public UIPage {
public:
    void Refresh() override;

protected:
    virtual std::string VideoName() const = 0;
    virtual bool HasOwnIcon() const { return false; }

    RewardData curReward;
    SupriseRewardMgr::DiamondClaim diamondClaim;
    SupriseRewardType curRewardType = SupriseRewardType::None;

private:
    HANDLER(OnVideoClicked);
    HANDLER(OnClaimClicked);
    HANDLER(OnNoAdClicked);
    void Claim(bool isForDiamonds);

    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textRewardCount{this, "textRewardCount"};
    Bound<Text> textMultiple{this, "textMultiple"};
    Bound<Price> textDiamond{this, "textDiamond"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<ScaleButton> btnClaim{this, "btnClaim"};
    Bound<Image> imgIcon{this, "imgIcon"};
};

/// Rum, or skill points, from the flying boat.
class SupriseRewardRumDialog : public SupriseRewardBoxDialog {
private:
    std::string VideoName() const override;
};

/// The rare box. A VIP gets three times the premium tickets for the same diamonds.
class SupriseRewardHighValueDialog : public SupriseRewardBoxDialog {
private:
    std::string VideoName() const override { return "supriseReward"; }
    bool HasOwnIcon() const override { return true; }
};
