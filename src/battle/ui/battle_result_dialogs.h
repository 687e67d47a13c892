#pragma once

#include "battle/fight/battle_log.h"
#include "ui/ui_page.h"

struct BattleData;
enum class BuildingType;
enum class HomeFuncType;

/// What both result dialogs are opened with.
struct BattleResultParam {
    /// The enemy's slots, as the fight left them.
    BattleSide units;
    std::shared_ptr<BattleData> battleData;
    BuildingType buildingType{};
};

/// The beaten enemies and the prize: rewards, or the building that was fought for.
class BattleSuccessDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnCollectClicked);

    Bound<Node> battleIconItems{this, "battleIconItems"};
    Bound<Node> battleRewardItems{this, "battleRewardItems"};
    Bound<Node> battleRewardVipItems{this, "battleRewardVipItems"};
    Bound<Node> vipGo{this, "vipGo"};
    Bound<Node> buildingGo{this, "buildingGo"};
    Bound<Image> buildIcon{this, "buildIcon"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Node> emptyRewardGo{this, "emptyRewardGo"};
};

/// Shows how the enemies stand, and offers another try or a way to get stronger.
class BattleFailDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnRetryClicked);
    HANDLER(OnOkClicked);
    HANDLER(OnGotoLevelClicked);
    HANDLER(OnGotoGetMoreClicked);
    void LeaveFor(HomeFuncType function);

    Bound<Node> battleIconItems{this, "battleIconItems"};
    Bound<Node> retryBtnGo{this, "retryBtnGo"};
    Bound<Node> helpBtns{this, "helpBtns"};
};
