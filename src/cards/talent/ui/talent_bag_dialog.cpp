/*
 * Shows a card's talent bag, discards talents for coins and sells further places for diamonds. The
 * bag page keeps its own selection and redraws list, capacity and discard button together in
 * ShowList, after a tap as well as on the manager's events. The purchase page keeps just a number
 * of blocks, from which places and price are worked out anew each time. Both pages leave the
 * actual change to the talent manager and ask the player before it.
 */
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/ui/talent_cell.h"
#include "cards/ui/card_dialog.h"
#include "rewards/prop_type.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

namespace {

/// The kinds held most often first, and within a kind the strongest.
TalentList InBagOrder(TalentList talents) {
    // Kinds are counted within the list passed in, so under a quality tab only talents of that
    // quality count towards the order.
    const TalentsByKind kinds = GroupTalentsByKind(talents);
    std::ranges::stable_sort(talents, {}, [&](const auto& talent) {
        // The sort is ascending, so count and value are negated to put the larger first: a kind
        // held four times has the key -4 and comes before one held twice, with -2. Kinds held
        // equally often follow their sort value.
        return std::tuple(-std::ssize(*kinds.Find(talent->GetId())), talent->GetSortValue(),
                          -talent->GetBaseValue());
    });
    return talents;
}

}  // namespace

/// A talent of the bag, tagged while a group holds it.
class TalentBagItem : public TalentCell {
public:
    Bound<Node> battleTagGo{this, "battleTagGo"};
    Bound<Node> incomeTagGo{this, "incomeTagGo"};
};
REGISTER_COMPONENT(TalentBagItem);

/// All of a card's talents. Those that no group holds can be thrown away for talent coins.
class TalentBagDialog : public CardDialog {
    void OnOpened() override;
    void ShowList();
    void ShowCell(TalentBagItem& cell, const std::shared_ptr<CardTalentData>& talent);
    void RemoveSelected();
    CardTalentMgr& Talents() const { return *card->GetTalentMgr(); }

    HANDLER(OnTabChanged);
    HANDLER(OnRemoveClicked);
    HANDLER(OnDrawClicked);
    HANDLER(OnCapacityClicked);

    Bound<ToggleGroup> tabs{this, "tabs"};
    Bound<RecyclingList> list{this, "list"};
    Bound<Text> textCapacityCount{this, "textCapacityCount"};
    Bound<ScaleButton> delectBtn{this, "discardBtn"};
    Bound<Node> delectCountGo{this, "discardCount"};
    Bound<Text> textDelectCount{this, "discardCount"};

    TalentList selected;
};
REGISTER_COMPONENT(TalentBagDialog);

void TalentBagDialog::OnOpened() {
    events.On(Talents(), CardTalentMgr::Event::OwnCountChange, this, &TalentBagDialog::ShowList);
    events.On(Talents(), CardTalentMgr::Event::BagCapacityChange, this, &TalentBagDialog::ShowList);
    // A selection left from an earlier opening could belong to another card.
    selected.clear();
    tabs->SelectWithoutNotify(static_cast<int>(Quality::None));
    OnTabChanged();
}

// The selection outlives a change of tab, so the count and the discard also cover talents picked
// under other tabs.
void TalentBagDialog::OnTabChanged() {
    ShowList();
    list->ScrollToStart();
}

void TalentBagDialog::ShowList() {
    // The position of a tab is used directly as a Quality, so the order of the toggles has to
    // match the enum.
    list->Fill<TalentBagItem>(InBagOrder(Talents().GetCardTalentDatas(Quality(tabs->Selected()))),
                              [this](auto& cell, auto& talent) { ShowCell(cell, talent); });
    textCapacityCount->SetText(Talents().GetCapacityDesc());
    delectBtn->SetInteractableWithGray(!selected.empty());
    delectCountGo->SetActive(!selected.empty());
    textDelectCount->SetText(std::to_string(selected.size()));
}

void TalentBagDialog::ShowCell(TalentBagItem& cell, const std::shared_ptr<CardTalentData>& talent) {
    const bool isUse = Talents().CheckCardTalentDataInUse(*talent);
    cell.Show(*talent, std::ranges::count(selected, talent) > 0);
    // A talent in use gets exactly one tag, chosen by its own type and not by looking up the group
    // that holds it.
    cell.battleTagGo->SetActive(isUse && talent->IsBattleType());
    cell.incomeTagGo->SetActive(isUse && !talent->IsBattleType());
    cell.GetNode()->SetName(fmt::format("talent{}", talent->GetTagId()));
    cell.onClick.Set(this, [this, talent, isUse] {
        // A talent held by a group never enters the selection. The flag is the one read when the
        // cell was drawn.
        if (isUse) return TipMgr::Show(Localization::Get("TalentBagItem_tips"));
        // A tap toggles: erase answers 0 when the talent was not selected, and only then is it
        // added.
        if (std::erase(selected, talent) == 0) selected.push_back(talent);
        ShowList();
    });
}

void TalentBagDialog::OnRemoveClicked() {
    PromptDialog::ShowTip(
        Localization::Format("TalentBagDialog_remove_prompt", ReturnCountOf(selected)),
        [this] { RemoveSelected(); });
}

void TalentBagDialog::RemoveSelected() {
    // The selection is emptied before the discard begins, so a redraw during it finds no talents
    // that are about to go. The coins shown flying are those the manager really paid, not the
    // figure from the prompt.
    const int coins = Talents().Discard(std::exchange(selected, {}));
    RewardFlyMgr::FlyReward(RewardData(PropType::TalentCoin, coins), *list->GetNode());
    TipMgr::Show(Localization::Get("TalentBagDialog_remove_tips"));
}

void TalentBagDialog::OnDrawClicked() {
    ShowPage("TalentRandomDialog", card);
}

void TalentBagDialog::OnCapacityClicked() {
    // Places are sold in fives, so the purchase page opens only while a whole block is left. This
    // also makes its starting choice of one block valid.
    if (Talents().GetCanBuyCapacityCount() < CardTalentMgr::kCapacityBlock) {
        return TipMgr::Show(Localization::Get("TalentBagDialog_tips1"));
    }
    ShowPage("TalentBuyBagCapacityDialog", card);
}

/// Sells more places in a card's talent bag, block by block, for diamonds.
class TalentBuyBagCapacityDialog : public CardDialog {
    void OnOpened() override;
    void SetBlocks(int blocks);
    int BlocksForSale() const;
    int Places() const { return buyMultiple * CardTalentMgr::kCapacityBlock; }
    int Price() const { return card->GetTalentMgr()->GetBuyCapacityCostDiamond(Places()); }

    HANDLER(OnStepClicked, int);
    HANDLER(OnMaxClicked);
    HANDLER(OnBuyClicked);

    Bound<Text> textName{this, "titleText"};
    Bound<Text> textCurCapacity{this, "textCurCapacity"};
    Bound<Text> textInitCapacity{this, "textInitCapacity"};
    Bound<Text> textBuyedCapacity{this, "textBuyedCapacity"};
    Bound<Text> textCanBuyCapacity{this, "textCanBuyCapacity"};
    Bound<Text> textBuyCount{this, "textBuyCount"};
    Bound<::Price> textDiamond{this, "textDiamond"};
    Bound<ScaleButton> addBtn{this, "addBtn"};
    Bound<ScaleButton> subBtn{this, "subBtn"};

    int buyMultiple = 1;
};
REGISTER_COMPONENT(TalentBuyBagCapacityDialog);

void TalentBuyBagCapacityDialog::OnOpened() {
    // The key is completed with the page's prefix, so "desc2" becomes
    // "TalentBuyBagCapacityDialog_desc2".
    const auto show = [](Text* text, const char* key, const auto& value) {
        text->SetText(
            Localization::Format(std::string("TalentBuyBagCapacityDialog_") + key, value));
    };
    const CardTalentMgr& talents = *card->GetTalentMgr();
    show(textName, "title", card->GetName());
    // With 20 places bought, the four lines show 120 in total, 100 to begin with, 20 bought and 80
    // still for sale.
    show(textCurCapacity, "desc2", talents.GetMaxBagCapacity());
    show(textInitCapacity, "desc3", CardTalentMgr::InitBagCapacity);
    show(textBuyedCapacity, "desc4", talents.GetDataVo().buyBagCapacity);
    show(textCanBuyCapacity, "desc5", talents.GetCanBuyCapacityCount());
    SetBlocks(1);
}

int TalentBuyBagCapacityDialog::BlocksForSale() const {
    // Integer division leaves out a remainder smaller than a block: 80 places for sale make 16
    // blocks.
    return card->GetTalentMgr()->GetCanBuyCapacityCount() / CardTalentMgr::kCapacityBlock;
}

void TalentBuyBagCapacityDialog::SetBlocks(int blocks) {
    // This has to come first, because Places and Price below are worked out from it.
    buyMultiple = blocks;
    // The step buttons mark the ends of the range: at one block the lower one is greyed, at the
    // last block for sale the upper one.
    addBtn->SetInteractableWithGray(blocks < BlocksForSale());
    subBtn->SetInteractableWithGray(blocks > 1);
    // Three blocks with 80 places for sale read 15/80.
    textBuyCount->SetText(fmt::format("{}/{}", Tools::SetColor(std::to_string(Places()), "31F10A"),
                                      card->GetTalentMgr()->GetCanBuyCapacityCount()));
    textDiamond->Show(PropType::Diamond, Price());
}

void TalentBuyBagCapacityDialog::OnStepClicked(int step) {
    SetBlocks(buyMultiple + step);
}
void TalentBuyBagCapacityDialog::OnMaxClicked() {
    SetBlocks(BlocksForSale());
}

void TalentBuyBagCapacityDialog::OnBuyClicked() {
    if (!Game::user->IsDiamondEnough(Price(), true)) return;
    PromptDialog::ShowTip(
        Localization::Format("TalentBuyBagCapacityDialog_prompt1", Price(), Places()), [this] {
            // The manager counts the diamonds again, since the balance may have changed while the
            // prompt was open. When it refuses, the page stays open with the same choice.
            if (!card->GetTalentMgr()->BuyBagPlaces(Places())) {
                // The answer is dropped here; the call is made for its effect alone.
                Game::user->IsDiamondEnough(Price(), true);
                return;
            }
            TipMgr::Show(Localization::Get("TalentBuyBagCapacityDialog_prompt2"));
            Close();
        });
}
