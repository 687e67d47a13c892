/*
 * Shows the three sums of a BuildingBreakdown as columns of rows, with the auto-work state beside
 * them. Refresh takes the building from the page's data, computes the breakdown once and passes
 * each list to ShowSum, which fills one column with BuildingDetailItem rows. A row's kind alone
 * decides which decorations it gets.
 */
#include "islands/building/building.h"
#include "islands/building/building_breakdown.h"
#include "islands/building/ui/auto_work_label.h"
#include "islands/ui/event_sprite.h"
#include "ui/ui.h"

/// One line of a sum.
class BuildingDetailItem : public Component {
public:
    /// `unit` is what the sum is counted in: coins, or time.
    void UpdateItem(const BreakdownRow& row, const Sprite* unit) {
        using enum BreakdownRow::Kind;
        // Every decoration is set for every kind, on or off, so an item filled a second time keeps
        // nothing of its former row.
        textName->SetText(row.name);
        textValue->SetText(row.value);
        imgIcon->SetSprite(row.icon);
        imgIcon->SetActive(row.icon != nullptr);
        imgTypeIcon->SetSprite(unit);
        // Only the base and the total are amounts in the unit; the rows between them modify the
        // amount and carry no unit icon.
        imgTypeIcon->SetActive(row.kind == Base || row.kind == Total);
        playerIconItem->SetActive(row.kind == Stage);
        objIndent->SetActive(row.kind == Share);
        objEqualSign->SetActive(row.kind == Total);
        objInfoBg->SetSprite(Theme::FindSprite(row.kind == Total ? "line_gold" : "panel_sand"));
        // Shares are drawn paler as well as indented, since they only explain the factor above
        // them.
        objInfoBg->SetAlpha(row.kind == Share ? 0.4f : 1);
    }

private:
    Bound<Image> objInfoBg{this, "objInfoBg"};
    Bound<Node> objIndent{this, "objIndent"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Node> playerIconItem{this, "playerIconItem"};
    Bound<Node> objEqualSign{this, "objEqualSign"};
    Bound<Text> textName{this, "textName"};
    Bound<Image> imgTypeIcon{this, "imgTypeIcon"};
    Bound<Text> textValue{this, "textValue"};
};

/// Lays out, side by side, how the income, interval and price of a building come about. It is
/// opened with the `std::shared_ptr<Building>`, and shows the figures of that moment.
class BuildingDetailDialog : public UIPage {
public:
    void Refresh() override {
        const auto building = Data<std::shared_ptr<Building>>();
        // Without a building there is nothing to show, so the page closes before any widget is
        // touched.
        if (!building) return Close();
        const BuildingBreakdown breakdown(*building);
        textTitle->SetText(building->GetName());
        const Sprite* stageCoin = StageCoinSprite();
        // A stage without a coin sprite of its own falls back to the common one. Income and price
        // share the result, while the interval is marked with a clock.
        const Sprite* coin = stageCoin ? stageCoin : Theme::FindSprite("coin");
        coinIcon->SetSprite(coin);
        ShowSum(*produceItemRoot, breakdown.income, coin);
        ShowSum(*timeRateItemRoot, breakdown.interval, Theme::FindSprite("clock"));
        ShowSum(*costRateItemRoot, breakdown.cost, coin);
        AutoWorkLabel::Show(*textAuto, building->IsAutoWork());
        textAutoValue->SetText(breakdown.autoWork);
    }

private:
    // `unit` is the same for the whole column, so it is captured once and handed to each row.
    static void ShowSum(Node& root, const std::vector<BreakdownRow>& rows, const Sprite* unit) {
        Layout::Fill<BuildingDetailItem>(root, rows,
                                         [unit](BuildingDetailItem& item, const BreakdownRow& row) {
                                             item.UpdateItem(row, unit);
                                         });
    }

    // Two members are bound under strings that differ from their own names: textTitle to
    // "titleText" and coinIcon to "produceIcon". Searching for one name does not find the other.
    Bound<Text> textTitle{this, "titleText"};
    Bound<Image> coinIcon{this, "produceIcon"};
    Bound<Node> produceItemRoot{this, "produceItemRoot"};
    Bound<Node> timeRateItemRoot{this, "timeRateItemRoot"};
    Bound<Node> costRateItemRoot{this, "costRateItemRoot"};
    Bound<Text> textAuto{this, "textAuto"};
    Bound<Text> textAutoValue{this, "textAutoValue"};
};

REGISTER_COMPONENT(BuildingDetailItem);
REGISTER_COMPONENT(BuildingDetailDialog);
