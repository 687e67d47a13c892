#include "ui/widgets/price.h"

#include "engine/text/text.h"
#include "rewards/prop_type.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(Price);

namespace {

bool CanPay(PropType currency, const BigDouble& amount) {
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
    currency = currency_;
    amount = amount_;
    isPrice = true;
    // Diamonds are counted one by one; coins and rum run to figures that need their units.
    const std::string figure = currency == PropType::Diamond
                                   ? std::to_string(int64_t(amount.ToDouble()))
                                   : Tools::ToDisplayUnit(amount);
    if (Text* text = GetNode()->Get<Text>()) text->SetText(figure);
    Follow();
}

void Price::ShowText(const std::string& text) {
    isPrice = false;
    subscriptions.Clear();
    if (Text* label = GetNode()->Get<Text>()) label->SetText(text);
    Judge();
}

void Price::OnEnable() {
    Follow();
}

void Price::OnDisable() {
    subscriptions.Clear();
}

void Price::Follow() {
    subscriptions.Clear();
    if (isPrice && IsActiveAndEnabled()) {
        User& user = *Game::user;
        subscriptions.On(user, User::Event::CoinChange, this, &Price::Judge);
        subscriptions.On(user, User::Event::RumChange, this, &Price::Judge);
        subscriptions.On(user, User::Event::DiamonChange, this, &Price::Judge);
    }
    Judge();
}

void Price::Judge() {
    // A price that was never shown leaves the button's look to its page.
    const bool isShort = isPrice && !CanPay(currency, amount);
    if (isShort == madeShort) return;
    madeShort = isShort;
    if (auto* button = GetNode()->GetInParents<ScaleButton>()) button->SetShortOf(isShort);
}
