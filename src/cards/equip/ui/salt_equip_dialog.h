#pragma once

#include "rewards/bag/bag_prop.h"
#include "ui/ui_page.h"

/// Turns any number of the bag's pieces into equipment experience. Its data is the `BagPropList`
/// to choose from; the choice is kept in the entries' `IsSelected`.
class SaltEquipDialog : public UIPage {
public:
    void Refresh() override;
    /// Shows the choice as the entries have it now, and what it pays.
    void SyncSelectState();

private:
    BagPropList Selected() const;
    void UpdateSaltExp();
    HANDLER(OnSelectClicked);
    HANDLER(OnSaltClicked);

    Bound<RecyclingList> list{this, "list"};
    Bound<Text> expText{this, "expText"};
    Bound<Text> payoutText{this, "payoutText"};
    Bound<ScaleButton> selectBtn{this, "quickPickBtn"};
    Bound<ScaleButton> saltBtn{this, "salvageBtn"};

    BagPropList equipBagProps;
};
