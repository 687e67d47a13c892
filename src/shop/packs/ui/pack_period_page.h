#pragma once

#include <functional>
#include <memory>

#include "shell/model_base.h"
#include "shop/packs/ui/pack_tab_page.h"

class ComingSoonPrompt;
class ImagePropertyIntSync;
class PackPeriod;
class RecyclingList;

/// One periodic pack in its row: picture, worth, price and the purchases left this period.
class PackPeriodItem : public Component {
public:
    void InitItem(const std::shared_ptr<PackPeriod>& shown);
    void Clear();

private:
    HANDLER(OnBuyClicked);
    void RefreshCountInfo();

    Bound<Node> objPurchased{this, "objPurchased"};
    Bound<Text> textName{this, "textName"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<ImagePropertyIntSync> imgIconBgPro{this, "imgIconBgPro"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textValue{this, "textValue"};
    Bound<Text> textCountInfo{this, "textCountInfo"};
    std::shared_ptr<PackPeriod> packPeriod;
    Subscriptions events;
};

/// A row of the periodic page: the banner of one period, the bar that moves between periods, and
/// that period's three packs.
class PackPeriodPageItem : public Component {
public:
    enum class SelectTag { None = -1, Day, Week, Month };

    /// Set by the page: a period was chosen on the bar of any row.
    static inline std::function<void(SelectTag)> OnToggleClickCallBack;

    void UpdateItem(int tag);
    /// Counts down to the period's turn.
    void RefreshTime();

private:
    HANDLER(OnDayClicked);
    HANDLER(OnWeekClicked);
    HANDLER(OnMonthClicked);
    void SwitchToggle(SelectTag tag);
    void InitItems(const std::vector<std::shared_ptr<PackPeriod>>& datas);
    static void Tell(SelectTag tag);

    Bound<ImagePropertyIntSync> imgBannerProp{this, "imgBannerProp"};
    Bound<Text> textBanner{this, "textBanner"};
    Bound<Text> textReset{this, "textReset"};
    Bound<Node> selectDayGo{this, "selectDayGo"};
    Bound<Node> selectWeekGo{this, "selectWeekGo"};
    Bound<Node> selectMonthGo{this, "selectMonthGo"};
    Bound<Node> packs{this, "packs"};
    std::vector<std::shared_ptr<PackPeriod>> shown;
};

/// The daily, weekly and monthly packs, as a tab of the pack shop: one row for each period.
class PackPeriodPage : public PackTabPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void TickPerSecond() override;

    /// Scrolls to the period's row, unless it is the one chosen last.
    void SetSelectTag(PackPeriodPageItem::SelectTag tag);

private:
    Bound<RecyclingList> basicAdapter{this, "basicAdapter"};
    Bound<ComingSoonPrompt> comingSoonPrompt{this, "comingSoonPrompt"};
    PackPeriodPageItem::SelectTag lastSelectTag = PackPeriodPageItem::SelectTag::None;
};
