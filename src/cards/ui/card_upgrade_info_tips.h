#pragma once

#include "base/big_double.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"

class Building;
class Card;
class Text;

/// Unrolls for a moment after a manager gains levels: how its production has grown, and how near
/// its building is to working by itself.
class CardUpgradeInfoTips : public Component {
public:
    void ShowUpgradeInfoTips(const BigDouble& producePre, const BigDouble& produce,
                             const Card& card, const Building& building);

private:
    Bound<Text> textCoinBefor{this, "textCoinBefor"};
    Bound<Text> textCoin{this, "textCoin"};
    Bound<Text> textAuto{this, "textAuto"};
    Bound<Text> textAutoLevel{this, "textAutoLevel"};
    Bound<Node> autoIcon{this, "autoIcon"};
};
