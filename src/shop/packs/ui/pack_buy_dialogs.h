#pragma once

#include <optional>

#include "rewards/reward_data.h"
#include "shell/model_base.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "ui/ui_page.h"

class PackLimitTimeData;
class PackPeriod;
class PropItem;

/// One reward of a pack in its purchase dialog: the picture, its name and amount. A tap explains
/// the prop, or shows a card at its best.
class PackNewPlayerBuyItem : public Component {
public:
    void Init(const RewardData& reward);
    void ShowFlyEffect() const;
    void ShowFlyEffectByRewards(const RewardList& rewards) const;

private:
    Bound<Text> textName{this, "textName"};
    Bound<Text> textCount{this, "textCount"};
    Bound<PropItem> propItem{this, "propItem"};
};

/// What the purchase dialogs of the packs share: the name, the price of the very product that is
/// charged, and the rewards, which fly to their counters once the purchase is granted.
class PackBuyDialog : public UIPage {
protected:
    void ShowPack(const std::string& name, float price, const RewardList& rewards);
    /// Each reward that is shown flies home, and the dialog closes.
    void FlyAndClose();
    std::vector<PackNewPlayerBuyItem*> ShownItems() const;

    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Node> items{this, "items"};
};

/// Sells one pack of the new-player ladder. A card that the pack unlocks is revealed first.
class PackNewPlayerBuyDialog : public PackBuyDialog {
public:
    void Refresh() override;

private:
    HANDLER(OnBuyClicked);
    /// The new captain, if the pack brought one, and the rewards fly to the bag.
    void ShowBought(const PackNewPlayerData& bought);

    std::optional<PackNewPlayerData> pack;
};

/// Sells one periodic pack, says how many are left this period and when the period turns over.
/// It also opens for a pack that is sold out, with the mark of one bought.
class PackPeriodBuyDialog : public PackBuyDialog {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnBuyClicked);
    void OnCountDown(int64_t seconds);
    void OnBuyTimesRefresh();

    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textPrice1{this, "textPrice1"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Node> descGo{this, "descGo"};
    Bound<Node> objPurchased{this, "objPurchased"};
    Bound<Node> iapButton{this, "iapButton"};
    Bound<Node> btnBuyGray{this, "btnBuyGray"};
    std::shared_ptr<PackPeriod> packPeriod;
    Subscriptions events;
};

/// Sells one limited-time pack while its time lasts. A box in the pack is opened as it is paid,
/// and the box's cell flies what it held.
class PackLimitTimeBuyDialog : public PackBuyDialog {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnBuyClicked);
    void OnCountDown();
    void FlyRealRewardsAndClose();

    Bound<Text> textCountdown{this, "textCountdown"};
    std::shared_ptr<PackLimitTimeData> pack;
    Subscriptions events;
};
