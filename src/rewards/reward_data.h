#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/big_double.h"
#include "base/fields.h"
#include "rewards/prop_type.h"

enum class RewardState { None = 0, Locked = 1, Unlocked = 2, CanCollect = 4, Collected = 5 };

/// One reward. Every payout in the game travels as a list of these.
struct RewardData {
    RECORD(RewardData);
    PropType FIELD(propType);
    /// Copies of a card, the number of boxes, or the level of one piece of equipment.
    double FIELD(propNum);
    /// Which card, skin, piece, box or look; 0 for a currency.
    int FIELD(param);
    RewardState FIELD(state, RewardState::Unlocked);

    /// The most that one reward may pay: the tables are checked to stay below 2^31 as the build
    /// packs them, and a count of diamonds ends there, so a larger amount from elsewhere is no
    /// reward but a forgery or a slip.
    static constexpr double kMostAmount = 2147483647;

    RewardData() = default;
    RewardData(PropType type, double num, int param = 0)
        : propType(type), propNum(num), param(param) {}
    RewardData(PropType type, const BigDouble& num, int param = 0)
        : RewardData(type, num.ToDouble(), param) {}
    /// For the type as a table gives it.
    RewardData(int type, const auto& num, int param = 0)
        : RewardData(static_cast<PropType>(type), num, param) {}

    PropType GetPropType() const { return propType; }
    RewardState GetState() const { return state; }
    void SetState(RewardState value) { state = value; }
    /// Opens the page that tells what this is.
    void ShowRewardPropInfo(std::function<void()> OnPageClosed = nullptr) const;

    bool operator==(const RewardData&) const = default;
};

using RewardList = std::vector<RewardData>;

/// "type:amount;type:amount:param", with the separators given. An item without two or three parts
/// is skipped; one that is not numbers, or an amount that is not finite, refuses the whole text.
std::optional<RewardList> ParseRewards(const std::string& cfg, char itemSep, char keyValueSep);
