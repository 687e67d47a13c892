#pragma once

#include <map>
#include <string>

#include "base/ordered_map.h"
#include "cards/talent/card_talent_data.h"

using TalentsByKind = OrderedMap<std::string, TalentList>;

/// Sorts talents into their kinds, which keep the order in which they first appear.
TalentsByKind GroupTalentsByKind(const TalentList& talents);

/// What one talent group adds up to, kind by kind. Until `Init` every value is neutral.
class CardTalentAttribute {
public:
    /// The one kind whose result shrinks as it gets better.
    static constexpr const char* kTimeId = "T_Time";

    void Init(const TalentList& talents, double slotMultipleValue);

    const TalentsByKind& RecordDict() const { return recordDict; }
    double GetResutlValue(const std::string& key, double defaultValue) const;

    double GetHp() const { return GetResutlValue("T_HP", 0); }
    double GetPower() const { return GetResutlValue("T_Power", 0); }
    double GetCrit() const { return GetResutlValue("T_Crit", 0); }
    double GetDodge() const { return GetResutlValue("T_Dodge", 0); }
    double GetHitRate() const { return GetResutlValue("T_HitRate", 0); }
    double GetDamageUp() const { return GetResutlValue("T_DamageUp", 0); }
    double GetPowerUp() const { return GetResutlValue("T_PowerUp", 0); }
    double GetHealUp() const { return GetResutlValue("T_HealUp", 0); }
    double GetBossUp() const { return GetResutlValue("T_BossUp", 0); }
    double GetPvpUp() const { return GetResutlValue("T_PvpUp", 0); }
    double GetgetDamageDown() const { return GetResutlValue("T_GetDamageDown", 0); }
    double GetBossDown() const { return GetResutlValue("T_BossDown", 0); }
    double GetPvpDown() const { return GetResutlValue("T_PvpDown", 0); }
    double GetProfit() const { return GetResutlValue("T_Profit", 1); }
    double GetTime() const { return GetResutlValue(kTimeId, 1); }
    double GetCost() const { return GetResutlValue("T_Cost", 1); }

private:
    TalentsByKind recordDict;
    std::map<std::string, double> resultDict;
};
