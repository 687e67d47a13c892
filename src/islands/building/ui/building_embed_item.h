#pragma once

#include "islands/building/manager_candidates.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class CardItem;
class GuideArrow;

/// What one captain would do for one building. In a list it also has the buttons that appoint and
/// recall; the upgrade panel shows it without.
class BuildingEmbedItem : public Component {
public:
    void UpdateItem(std::shared_ptr<Building> workplace, const ManagerCandidate& candidate);
    void InitByCard(std::shared_ptr<Building> workplace, std::shared_ptr<Card> manager);
    const std::shared_ptr<Card>& GetCard() const { return card; }
    /// Points at the card, whose own page is where it gains levels.
    void ShowGuideUpgradeArrow();

private:
    void ShowPost(int sortIndex);
    void RefreshInfo();
    void ShowSkills();
    bool IsInCharge() const;

    HANDLER(OnGoWorkClicked);
    HANDLER(OnGoFreeClicked);
    HANDLER(OnTipsClicked);

    Bound<Image> itemBg{this, "itemBg"};
    Bound<CardItem> cardItem{this, "cardItem"};
    Bound<Text> textCardName{this, "textCardName"};
    Bound<Text> textMultiple{this, "textProduce"};
    Bound<Node> objTime{this, "objTime"};
    Bound<Text> textTime{this, "textTimeCut"};
    Bound<Node> skillItems{this, "skillItems"};

    Bound<Node> objPost{this, "objPost", Binding::Optional};
    Bound<Node> objCanUse{this, "objCanUse", Binding::Optional};
    Bound<Text> textNotUseDesc{this, "textNotUseDesc", Binding::Optional};
    Bound<ScaleButton> objGoWork{this, "objGoWork", Binding::Optional};
    Bound<Node> objGoFree{this, "objGoFree", Binding::Optional};
    Bound<ScaleButton> scaleBtnAuto{this, "scaleBtnAuto", Binding::Optional};
    Bound<Text> textAuto{this, "scaleBtnAuto", Binding::Optional};
    Bound<Text> textAutoTips{this, "objTips", Binding::Optional};
    Bound<Node> objTips{this, "objTips", Binding::Optional};
    Bound<Image> goodTagGo{this, "goodTagGo", Binding::Optional};
    Bound<Node> workingTagGo{this, "workingTagGo", Binding::Optional};
    Bound<GuideArrow> guideUpgradeArrow{this, "guideUpgradeArrow", Binding::Optional};

    /// Only one row has its tip open.
    static inline Handle<Node> lastTips;

    std::shared_ptr<Building> building;
    std::shared_ptr<Card> card;
    Subscriptions cardEvents;
};
