#pragma once

#include "shop/shop_mgr.h"
#include "ui/ui_page.h"

class ImagePropertyIntSync;

/// The base of the cells that sell a pack of diamonds through the store.
class DiamondPackItem : public Component {
public:
    HANDLER(OnBuyClicked);

protected:
    void ShowPack(const PurchaseDiamond& data);
    /// What the cell shows once its pack has been paid for and granted.
    virtual void OnPaySuccess(int diamonds) = 0;
    void FlyDiamonds(int count) const;

    PurchaseDiamond purchaseDiamond;
    Bound<Text> textReward{this, "textReward"};

private:
    Bound<Text> textName{this, "textName"};
    Bound<ImagePropertyIntSync> imgIconPro{this, "imgIconPro"};
    Bound<ImagePropertyIntSync> imgBgProp{this, "imgBgProp"};
    Bound<Text> textPrice{this, "textPrice"};
};

/// One of the regular packs, with the bonus of a running voucher.
class PurchaseDiamondItem : public DiamondPackItem {
public:
    void InitPurchaseDiamondItemByData(const PurchaseDiamond& data);
    /// With `acticonTag`, the voucher's strip unrolls after the delay.
    void ShowVoucherInfo(bool acticonTag, float delay);

private:
    void OnPaySuccess(int diamonds) override;

    Bound<Node> objVoucherGo{this, "objVoucherGo"};
    Bound<Node> voucherRewardGo{this, "voucherRewardGo"};
    Bound<Text> textVoucher{this, "objVoucherGo"};
    Bound<Text> textVoucherReward1{this, "textVoucherReward1"};
    Bound<Text> textVoucherReward2{this, "textVoucherReward2"};
};
