#pragma once

#include <functional>
#include <vector>

#include "modes/island_battle/battle_treasure.h"
#include "ui/ui_page.h"

class Image;

/// One treasure: its frame, picture, name and what it does, with the buttons that take it.
class TreasureItem : public Component {
public:
    void SetTreasure(const BattleTreasure& treasure);
    /// In the bag, a treasure is only shown.
    void UpdateItem(const BattleTreasure& treasure);
    /// Which way it is taken: by a tap, by an advert, or not at all.
    void ShowTakeButtons(bool isTake, bool isAdvert);
    Vec2 GetIconPosition() const;
    const BattleTreasure* Treasure() const { return battleTreasure ? &*battleTreasure : nullptr; }

    /// Runs once, when an advert or the crown takes the treasure.
    std::function<void()> OnClickedCallback;
    /// What the take button of a choice does.
    std::function<void()> OnTake;

private:
    HANDLER(OnTakeClicked);
    HANDLER(OnAdClicked);
    HANDLER(OnVipGetClicked);
    void Take();

    Bound<Image> bgQuanlityProp{this, "bgQuanlityProp"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> desText{this, "desText"};
    Bound<Node> takeGo{this, "takeGo"};
    Bound<Node> adGo{this, "adGo"};
    Bound<Node> vipGo{this, "vipGo"};
    std::optional<BattleTreasure> battleTreasure;
};

/// Offers a choice: one of the treasures drawn after a win, a skipped stage or a free draw; or,
/// by chance after a win, the advert's revival or healing. Its data is the list of treasure ids.
class TreasureSelectDialog : public UIPage {
public:
    enum class Mode { StageReward, AdReward };

    /// What runs once the choice is over, however it ended. Set both before the dialog opens.
    static inline std::function<void()> OnClosedCallback;
    static inline Mode showMode = Mode::StageReward;
    /// Sets both and opens the dialog.
    static void Open(Mode mode, std::vector<int> ids, std::function<void()> onClosed);

    void OnCreate() override;
    void Refresh() override;

    /// Takes the treasure of reward slot k.
    void OnItemClicked(int index);
    void CloseSelectPage();
    void AddAdTreasureEffect(const BattleTreasure& treasure);

private:
    HANDLER(OnCardsClicked);
    HANDLER(OnBagClicked);
    HANDLER(OnCloseClicked);
    void SlideIn(Node& content);

    Bound<Node> contentTf{this, "contentTf"};
    Bound<Node> adContentTf{this, "adContentTf"};
    std::vector<TreasureItem*> treasureItems;
    std::vector<TreasureItem*> adTreasureItems;
    std::vector<int> ids;
    /// The advert's offer: a revival and a heal.
    const std::vector<int> adTreatureIds = {1001, 1011};
    bool isTaken = false;
};

/// Spends one of the run's free draws on a choice of three treasures.
class TreasureRandomDialog : public UIPage {
public:
    void Refresh() override;
    void RandomTreasure();

private:
    HANDLER(OnAdClicked);
    HANDLER(OnVipClicked);

    Bound<Node> adGetBtnGo{this, "adGetBtnGo"};
    Bound<Node> vipGetBtnGo{this, "vipGetBtnGo"};
    Bound<Node> vipBtnGo{this, "vipBtnGo"};
};

/// The treasures of the run, in the order taken.
class TreasureBagDialog : public UIPage {
public:
    void Refresh() override;

private:
    Bound<RecyclingList> contentRoot{this, "contentRoot"};
};
