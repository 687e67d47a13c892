// The two read-only lists of a card's values.
#include "base/numbers.h"
#include "cards/ui/card_dialog.h"
#include "shell/tools.h"
#include "ui/ui.h"

namespace {

/// Writes the values into the rows of the layout, which bring their own labels.
void FillValues(const Node& rows, std::initializer_list<std::string> values) {
    for (int row = 0; const std::string& value : values) {
        rows.Child(row++)->Find("value")->Get<Text>()->SetText(value);
    }
}

}  // namespace

/// Every attribute that counts in a battle.
class CardInfoDescDialog : public CardDialog {
    void OnOpened() override {
        const auto unit = [](const auto& value) { return Tools::ToDisplayUnit(value); };
        FillValues(*rows, {
                              "x" + unit(card->GetProduce()),
                              unit(card->GetHp()),
                              unit(card->GetBattlePower()),
                              PercentText(card->GetCritRate()),
                              PercentText(card->GetDodgeRate()),
                              PercentText(card->GetHitRate()),
                              "+" + unit(card->GetDamageUp()),
                              "-" + unit(card->GetDamageDown()),
                              "+" + unit(card->GetPowerUp()),
                              "+" + unit(card->GetHealUp()),
                              "+" + unit(card->GetPvPBattlePowerUp()),
                              "-" + unit(card->GetPvPBattlePowerDown()),
                          });
    }

    Bound<Node> rows{this, "rows"};
};
REGISTER_COMPONENT(CardInfoDescDialog);

/// The three that matter most.
class CardPropertyInfoDialog : public CardDialog {
    void OnOpened() override {
        FillValues(*rows,
                   {Tools::ToDisplayUnit(card->GetProduce()), Tools::ToDisplayUnit(card->GetHp()),
                    Tools::ToDisplayUnit(card->GetPower())});
    }

    Bound<Node> rows{this, "rows"};
};
REGISTER_COMPONENT(CardPropertyInfoDialog);
