#include "cards/card_order.h"

#include "cards/card.h"

bool IsStronger(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
    if (!a || !b) return a && !b;
    return a->GetPower() > b->GetPower();
}
