#pragma once

#include "ui/badges/red_point_base.h"

/// Marks news in the shop, on its home button or on one of its tabs: unseen daily offers, running
/// milestones, or a pool that has yet to be unchained. A tap on that button is taken as a look.
class HomeShopRed : public RedPointBase {
public:
    enum class RedType { All, DailyShop, RecruitAccum, SpecialChest };

    /// For the mark on the home screen, after what no event reports.
    static void UpdateAllRed();

    void Configure(LayoutAttributes& attributes) override;
    void Bind() override;
    void UpdateShow() override;

private:
    void OnButtonClicked();

    static inline Handle<HomeShopRed> allRed;
    RedType type = RedType::All;
    bool isRecruitClicked = false;
};
