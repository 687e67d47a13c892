#pragma once

#include <memory>

#include "shop/packs/ui/pack_tab_page.h"

class ImagePropertyIntSync;
class PackLimitTimeData;
class PropItem;
class RecyclingList;
struct RewardData;

/// One limited-time pack in the list: its worth, price, purchases left and its first two rewards.
class PackLimitTimeItem : public Component {
public:
    void UpdateItem(const std::shared_ptr<PackLimitTimeData>& shown) { Init(shown); }
    void Init(const std::shared_ptr<PackLimitTimeData>& shown);

private:
    HANDLER(OnInfoClicked);
    static void InitRewardItem(PropItem& propItem, const RewardData* reward);

    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textValue{this, "textValue"};
    Bound<Node> objBuy{this, "objBuy"};
    Bound<Node> objBuyGray{this, "objBuyGray"};
    Bound<ImagePropertyIntSync> imgBgProp{this, "imgBgProp"};
    Bound<PropItem> leftItem{this, "leftItem"};
    Bound<PropItem> rightItem{this, "rightItem"};
    Bound<Text> textLimit{this, "textLimit"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textTime{this, "textTime"};
    std::shared_ptr<PackLimitTimeData> data;
};

/// The limited-time packs on offer, as a tab of the pack shop.
class PackLimitTimePage : public PackTabPage {
public:
    void Refresh() override;
    void TickPerSecond() override;
    /// Draws the rows again from their packs, after a purchase.
    void RefreshRows();

private:
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
};
