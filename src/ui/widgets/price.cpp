/*
 * Writes a price on a label and tells the button around it whether the player falls short. Both
 * Show forms store the price, write its figure and call Follow, which subscribes to the balances
 * or to the bag item's count and ends in Judge. Each change event then leads back to Judge, which
 * passes on only a change of verdict.
 */
#include "ui/widgets/price.h"

#include "engine/text/text.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/prop_type.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(Price);

namespace {

bool IsBalance(PropType currency) {
    return currency == PropType::Coin || currency == PropType::Rum || currency == PropType::Diamond;
}

bool CanPay(PropType currency, const BagProp* stock, const BigDouble& amount) {
    // A stock decides alone, whatever the currency, even if that is one of the balances.
    if (stock) return BigDouble(stock->Count()) >= amount;
    const User& user = *Game::user;
    switch (currency) {
        case PropType::Coin: return user.IsCoinEnough(amount);
        case PropType::Rum: return user.IsRumEnough(amount.ToDouble());
        case PropType::Diamond: return BigDouble(user.AdCounter()) >= amount;
        default: return true;
    }
}

}  // namespace

void Price::Show(PropType currency_, const BigDouble& amount_) {
    if (!IsBalance(currency_)) return Show(Game::bagMgr->GetSinglePropByType(currency_), amount_);
    currency = currency_;
    // Otherwise a label that last showed a bag price would still be judged by that bag's count.
    stock = nullptr;
    amount = amount_;
    isPrice = true;
    if (Text* text = GetNode()->Get<Text>()) text->SetText(Figure());
    Follow();
}

void Price::Show(std::shared_ptr<BagProp> held, const BigDouble& amount_) {
    // Read before the next line moves `held` away.
    currency = held->Type();
    stock = std::move(held);
    amount = amount_;
    isPrice = true;
    if (Text* text = GetNode()->Get<Text>()) text->SetText(Figure());
    Follow();
}

void Price::ShowText(const std::string& text) {
    isPrice = false;
    subscriptions.Clear();
    if (Text* label = GetNode()->Get<Text>()) label->SetText(text);
    // With isPrice off the verdict is "not short", which lifts the grey that an earlier price
    // left.
    Judge();
}

std::string Price::Figure() const {
    // Coins and rum run to figures that need their units; everything else is counted one by one.
    const bool isHoard = currency == PropType::Coin || currency == PropType::Rum;
    // The cast cuts fractions off: 12.9 of a counted item reads "12".
    return isHoard ? Tools::ToDisplayUnit(amount) : std::to_string(int64_t(amount.ToDouble()));
}

void Price::OnEnable() {
    Follow();
}

void Price::OnDisable() {
    subscriptions.Clear();
}

void Price::Follow() {
    // Follow runs at every Show and every enabling, so old subscriptions go first; else one change
    // would call Judge several times, or a former stock would go on calling it.
    subscriptions.Clear();
    if (isPrice && IsActiveAndEnabled() && stock) {
        subscriptions.On(*stock, BagProp::Event::CountChange, this, &Price::Judge);
    } else if (isPrice && IsActiveAndEnabled()) {
        User& user = *Game::user;
        subscriptions.On(user, User::Event::CoinChange, this, &Price::Judge);
        subscriptions.On(user, User::Event::RumChange, this, &Price::Judge);
        subscriptions.On(user, User::Event::DiamonChange, this, &Price::Judge);
    }
    Judge();
}

void Price::Judge() {
    // A price that was never shown leaves the button's look to its page.
    const bool isShort = isPrice && !CanPay(currency, stock.get(), amount);
    // madeShort starts false, so a first price that can be paid never touches the button.
    if (isShort == madeShort) return;
    madeShort = isShort;
    if (auto* button = GetNode()->GetInParents<ScaleButton>()) button->SetShortOf(isShort);
}
