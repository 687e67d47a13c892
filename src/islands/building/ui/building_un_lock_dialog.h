#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class Building;

/// Offers the next building, given as `std::shared_ptr<Building>`, for coins or for a won battle.
class BuildingUnLockDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void ShowAffordability();
    HANDLER(OnCoinClicked);
    HANDLER(OnFightClicked);

    Bound<Text> textName{this, "textName"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<ScaleButton> btnCoin{this, "objCoin"};
    Bound<Text> textCoin{this, "textCoin"};
    Bound<Node> objFight{this, "objFight"};
    std::shared_ptr<Building> dataBuilding;
    Subscriptions events;
};
