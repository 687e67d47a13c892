#pragma once

#include "base/big_double.h"
#include "engine/layout/layout.h"
#include "shell/model_base.h"

class BagProp;
enum class PropType;

/// The amount of a `<Cost>`, as a price in coins, rum or diamonds. While the player has less, the
/// button that holds it is grey and its price stays readable, since players watch it while they
/// save up. The button still answers, so that a tap can say what is lacking. It follows the
/// balance for as long as it is shown.
class Price : public Component {
public:
    /// Coins, rum and diamonds are the player's balances; any other currency is the count of it in
    /// the player's bag.
    void Show(PropType currency, const BigDouble& amount);
    /// A price in what a bag of its own holds, such as an event's coins.
    void Show(std::shared_ptr<BagProp> held, const BigDouble& amount);
    /// A plain amount, which greys nothing: for what is free, or paid in something else.
    void ShowText(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Figure() const;
    void Follow();
    void Judge();

    PropType currency{};
    /// Where a currency that is no balance is counted; null for coins, rum and diamonds.
    std::shared_ptr<BagProp> stock;
    BigDouble amount;
    bool isPrice = false;
    bool madeShort = false;
    Subscriptions subscriptions;
};
