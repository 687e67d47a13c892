/*
 * Turns a skill's "type#value" texts into the buffs that a battle hands out. The constructor
 * parses the texts, then goes over the entries twice: first for the control values, such as the
 * round count, then to build each buff with them. Control values can be read by type but never
 * become buffs.
 */
#include "cards/skill/card_effect.h"

#include <cmath>
#include <optional>

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "shell/tools.h"

namespace {

struct EffectEntry {
    BuffType type;
    double value;
};

// "7#0.3" gives type 7 with value 0.3, and "7" alone gives value 0. A text that does not parse is
// logged and dropped, and the rest still count.
std::vector<EffectEntry> ParseEntries(const std::vector<std::string>& texts) {
    std::vector<EffectEntry> entries;
    for (std::string_view text : texts) {
        if (text.empty()) continue;
        const auto parts = SplitViews(text, '#');
        const auto type = ParseInt(parts.front());
        const auto value = parts.size() > 1 ? ParseDouble(parts[1]) : 0.0;
        if (type && value) {
            entries.push_back({BuffType(*type), *value});
        } else {
            Log::Error("The skill effect \"{}\" is not of the form type#value", text);
        }
    }
    return entries;
}

bool IsControlValue(BuffType type) {
    // The range test relies on the order of the enum: a type placed between these two becomes a
    // control value.
    return type == BuffType::MaxHpShield || type == BuffType::SwapPositon ||
           (type >= BuffType::BuffRound && type <= BuffType::Propbility);
}

EffectBuff MakeBuff(EffectEntry entry, double skillValue, int rounds) {
    using enum BuffType;
    const auto [type, value] = entry;
    const double whole = std::trunc(value);
    switch (type) {
        // These are fractions, so an entry of 1 or more stands for the skill's own value...
        case AttackDown:
        case SkillDamageDown:
        case DodgeAttackBack:
        case HealDownRate:
        case CritRate:
        case CritValue:
        case HitRate:
        case SkillDamageAttackBack:
        // With a skill value of 0.25, an entry of 0.3 stays 0.3 and an entry of 1 becomes 0.25.
        case LinkTogother: return {type, value < 1 ? value : skillValue, rounds};
        // ...and this is a factor above 1, so here it is the other way round.
        case AttackSkillDamageUp:
            return {type, value > 1 ? value : skillValue, CardEffect::kWholeBattle};
        case Stun:
        // One number serves as both value and length: 2.7 is cut to 2 and lasts 2 rounds.
        case DeathImmunity: return {type, whole, static_cast<int>(whole)};
        case TriggerDeathImmunity: return {type, whole, CardEffect::kWholeBattle};
        case StunImmunity:
        case DodgeRate:
        case MaxHpRate:
        case ImmunityClearUpEffect:
        case DamageSkillWithBlood:
        case HealSkillWithAttackHeal:
        case BeAttackedDown:
        case BeSkillDamagedDown: return {type, value, rounds};
        case ClearUpEffect:
        case UpEffectDamageOnce:
        case ClearImmunityClearUpEffect:
        case UpEffectHealDouble: return {type, whole, 1};
        default:
            Log::Info("bufftype 没有处理=>{}", static_cast<int>(type));
            // An unhandled type still yields a buff, with value 0.
            return {type, 0, CardEffect::kWholeBattle};
    }
}

}  // namespace

CardEffect::CardEffect(double skillValue, const std::vector<std::string>& effect) {
    const auto entries = ParseEntries(effect);
    // Control values come first, because they steer the whole list wherever they stand in it.
    int rounds = kWholeBattle;
    for (const auto [type, value] : entries) {
        // `LinkTogother` is stored here and also becomes a buff below. When a type is repeated,
        // the last value wins.
        if (IsControlValue(type) || type == BuffType::LinkTogother) typeValues[type] = value;
        if (type == BuffType::BuffRound) rounds = static_cast<int>(value);
        if (type == BuffType::OnceReleaseCount) canReleaseCount = static_cast<int>(value);
        if (type == BuffType::Propbility) propbility = value;
    }
    // `rounds` is final by now, so a buff listed before its `BuffRound` entry gets that count too.
    for (const EffectEntry& entry : entries) {
        if (!IsControlValue(entry.type)) buffs.push_back(MakeBuff(entry, skillValue, rounds));
    }
}

double CardEffect::GetParam(BuffType type) const {
    const auto found = typeValues.find(type);
    return found == typeValues.end() ? 0 : found->second;
}

bool CardEffect::CheckCanAddEffect() const {
    // Without a `Propbility` entry the chance stays 1.
    return Tools::CostomRandom() <= propbility;
}
