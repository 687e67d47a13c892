#pragma once

#include <functional>

#include "shell/model_base.h"
#include "shop/offers/pack_time_stage_info.h"
#include "shop/packs/ui/pack_tab_page.h"

class ComingSoonPrompt;
class LayoutBox;
class ImagePropertyIntSync;
class PurchaseDiamondItem;

/// Presents a voucher: the player claims it for the diamond packs, or lets it go for good.
class PackDiamondVoucherDialog : public UIPage {
public:
    /// Hears the player's answer. Opening the dialog forgets it, so set it after.
    static inline std::function<void(bool isClaim)> VoucherCallBack;

    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnCloseClicked);
    HANDLER(OnClaimVoucherClicked);
    void OnCountDown();

    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textTime{this, "textTime"};
    Bound<ImagePropertyIntSync> imgVoucherPro{this, "imgVoucherPro"};
    Subscriptions events;
};

/// The store's diamond packs as a tab of the pack shop, with a claimed voucher's bonus.
class PackDiamondPage : public PackTabPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

    /// For the event shop, which shows this page as a tab of its own after opening it: the page
    /// moves into the room beside that shop's bar, which is narrower than the pack shop's.
    void ShowFromEventShop();

private:
    void RefreshItems(bool acticonTag);
    void OnVoucherClaimed() { RefreshItems(true); }
    void OnCountDown();

    Bound<Node> itemsRoot{this, "itemsRoot"};
    Bound<Node> infoGo{this, "infoGo"};
    Bound<Node> textInfo{this, "textInfo"};
    Bound<Node> voucherGo{this, "voucherGo"};
    Bound<Text> textVoucherValue{this, "textVoucherValue"};
    Bound<Text> textTime{this, "textVoucherTime"};
    Bound<ComingSoonPrompt> comingSoonPrompt{this, "comingSoonPrompt"};
    Bound<LayoutBox> scrollViewGo{this, "tabBody"};
    ComingSoonInfo comingSoonInfo;
    float packShopInset = 0;
    Subscriptions events;
};

/// The home screen's reminder of a voucher that waits to be presented, with its time.
class PackDiamondEntry : public Component {
public:
    void OnCreate() override;

private:
    HANDLER(OnEntryClicked);
    void CheckShow();
    void OnAnswer(bool isClaim);
    static void OpenDiamondTab();

    Bound<Node> redPoint{this, "redPoint"};
    Bound<Text> textTime{this, "textTime"};
};
