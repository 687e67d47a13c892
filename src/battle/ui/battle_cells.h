#pragma once

#include <optional>

#include "battle/battle_function_type.h"
#include "engine/layout/layout.h"
#include "rewards/ui/reward_item.h"

class BattleUnit;
class Card;
class CardHead;
class ProgressBar;
class Text;

/// A fighter's head with its power, and with its wounds where they matter.
class FighterCell : public Component {
protected:
    /// Without a share of hit points there is no bar; at 0 the fighter is shown as fallen.
    void Show(const Card& card, double power, std::optional<double> hpShare);

private:
    Bound<CardHead> head{this, "head"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Node> deathGo{this, "deathGo"};
    Bound<ProgressBar> hpGo{this, "hpGo"};
};

/// An enemy before the fight.
class EnermyItem : public FighterCell {
public:
    void SetCard(const Card& card, bool isBoss, BattleFunctionType battleFunctionType);

private:
    Bound<Node> leaderGo{this, "leaderGo"};
};

/// An enemy as the fight left it.
class BattleIconItem : public FighterCell {
public:
    void Init(BattleUnit& unit);
};

/// One reward of a battle.
class BattleRewardItem : public RewardItem {
public:
    /// Flies the reward of every cell that is shown below the node.
    static void FlyAll(const Node& cells);
};
