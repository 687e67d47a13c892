// The dialogs in which the player chooses what shards become.

#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_show_item.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/ui/bag_item.h"
#include "rewards/bag/ui/count_selector.h"
#include "rewards/bag/ui/prop_dialog.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

/// One thing that select boxes can be opened for, and how many of them are to be.
class ShardSelectItem : public Component {
public:
    void Init(const RewardData& perBox, std::function<void()> OnValueChanged);
    int Count() const { return selector->Count(); }
    // A row may keep its own count and take all that is left: with 10 boxes placed as 3 and 4, 3
    // are left, so the rows may go up to 6 and 7.
    void SetLeftCount(int left, int boxes) { selector->SetRange(0, Count() + left, boxes); }
    /// Flies the one of `gains` that is this row's.
    void FlyOwn(const RewardList& gains) const;

private:
    Bound<RewardItem> option{this, "option"};
    Bound<Text> desText{this, "optionName"};
    Bound<Text> heldText{this, "optionHeld"};
    Bound<CountSelector> selector{this, "selector"};
};
REGISTER_COMPONENT(ShardSelectItem);

void ShardSelectItem::Init(const RewardData& perBox, std::function<void()> OnValueChanged) {
    // Options with a parameter are looked up by type and parameter, the others by type alone; the
    // name and the held count both come from that prop.
    const auto held = perBox.param != 0
                          ? Game::bagMgr->GetMultiplePropByTypeParam(perBox.propType, perBox.param)
                          : Game::bagMgr->GetSinglePropByType(perBox.propType);
    option->UpdateItem(perBox);
    desText->SetText(held->GetName());
    heldText->SetText(
        Localization::Format("ShardSelectItem_held", Tools::ToDisplayUnit(held->Count())));
    selector->OnValueChanged = std::move(OnValueChanged);
    // Clamps a count left from an earlier filling to 0; the real range comes from SetLeftCount
    // once the rows are all there.
    selector->SetRange(0, 0, 0);
}

void ShardSelectItem::FlyOwn(const RewardList& gains) const {
    const RewardData& own = option->GetReward();
    for (const RewardData& gain : gains) {
        // Both must match, since the type alone does not tell apart two options that differ in
        // `param`.
        if (gain.propType != own.propType || gain.param != own.param) continue;
        RewardFlyMgr::FlyReward(gain, *option->GetNode());
    }
}

/// Shares the select boxes held out among their options.
class ShardBoxDialog : public PropDialog {
    void OnOpened() override;
    void UpdateItemCount();
    std::vector<int> Counts() const;

    HANDLER(OnUseClicked);

    Bound<ScrollView> scroll{this, "optionScroll"};
    Bound<Node> contentTf{this, "options"};
    Bound<ScaleButton> useBtn{this, "useBtn"};

    std::vector<ShardSelectItem*> items;
};
REGISTER_COMPONENT(ShardBoxDialog);

class SSShardBoxDialog : public ShardBoxDialog {};
REGISTER_COMPONENT(SSShardBoxDialog);

void ShardBoxDialog::OnOpened() {
    header->Show(bagProp, 1);
    // The pointers belong to the last filling, so they go before Fill gathers the new ones;
    // otherwise Counts would include the old rows too.
    items.clear();
    Layout::Fill<ShardSelectItem>(*contentTf, PropUse::OptionsOf(bagProp->Type()),
                                  [this](ShardSelectItem& item, const RewardData& option) {
                                      item.Init(option, [this] { UpdateItemCount(); });
                                      items.push_back(&item);
                                  });
    scroll->ScrollToStart();
    UpdateItemCount();
}

std::vector<int> ShardBoxDialog::Counts() const {
    std::vector<int> counts;
    for (const ShardSelectItem* item : items) counts.push_back(item->Count());
    return counts;
}

// Runs after each click on a row. SetRange announces nothing, so updating the rows from here does
// not call this again. At the opening all counts are 0, and with 5 boxes each row may take 5.
void ShardBoxDialog::UpdateItemCount() {
    const int boxes = ToInt(bagProp->Count());
    int placed = 0;
    for (int count : Counts()) placed += count;
    for (ShardSelectItem* item : items) item->SetLeftCount(boxes - placed, boxes);
    useBtn->SetInteractableWithGray(placed > 0);
}

void ShardBoxDialog::OnUseClicked() {
    const RewardList gains = PropUse::OpenSelectBoxes(*bagProp, Counts()).gains;
    // The gains fly from the rows' own nodes, so this comes before Close.
    for (const ShardSelectItem* item : items) item->FlyOwn(gains);
    Close();
}

/// Asks which S captain the universal shards are to become. Its data is the number of copies.
class ShardCardSelectDialog : public UIPage {
public:
    void Refresh() override {
        count = Data<int>(1);
        list->ScrollToStart();
        // 0 stands for no choice yet: the tip shows and the use button is hidden until a card is
        // clicked.
        Select(0);
    }

private:
    HANDLER(OnUseClicked);

    void Select(int cardId);

    Bound<RecyclingList> list{this, "list"};
    Bound<Node> tipGo{this, "tipText"};
    Bound<Node> useBtnGo{this, "useBtn"};

    int selectedId = 0;
    int count = 1;
};
REGISTER_COMPONENT(ShardCardSelectDialog);

void ShardCardSelectDialog::Select(int cardId) {
    selectedId = cardId;
    tipGo->SetActive(selectedId == 0);
    useBtnGo->SetActive(selectedId != 0);
    // Filled anew at each choice, so that the mark moves from the old card to the new one.
    list->Fill<CardShowItem>(PropUse::UniversalShardChoices(), [this](CardShowItem& face, int id) {
        face.Init(Game::cardsMgr()->GetCardById(id), [this, id](CardShowItem&) { Select(id); });
        face.SetNameCountVisible(true);
        face.SetSelected(id == selectedId);
    });
}

void ShardCardSelectDialog::OnUseClicked() {
    // Both pages close before the shards are used, so a refusal is toasted with this dialog
    // already closed.
    if (IsOpen("BagItemInfoDialog")) ClosePage("BagItemInfoDialog");
    Close();
    PropDialog::Present(PropUse::UseUniversalShards(selectedId, count),
                        RewardFlyMgr::PlaceOf(*GetNode()));
}
