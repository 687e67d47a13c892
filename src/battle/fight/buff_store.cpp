/*
 * Keeps a unit's buffs in a vector of reusable places. A removed buff leaves a blank place and its
 * index on the freed stack, so the other buffs do not shift.
 */
#include "battle/fight/buff_store.h"

bool Buff::IsUpBuff() const {
    switch (type) {
        case BuffType::CritRate:
        case BuffType::DodgeRate:
        case BuffType::HitRate:
        case BuffType::MaxHpShield: return true;
        case BuffType::DamageSkillWithBlood: return false;
        // The value is read as a factor here: 1.2 is up, 0.8 is not, and exactly 1 is neither up
        // nor a debuff.
        default: return value > 1;
    }
}

const Buff* BuffStore::Find(BuffType type) const {
    const auto found = std::ranges::find(places, type, &Buff::type);
    return found == places.end() ? nullptr : &*found;
}

Buff* BuffStore::Find(BuffType type) {
    return const_cast<Buff*>(std::as_const(*this).Find(type));
}

void BuffStore::Add(BuffType type, double value, int rounds) {
    if (type == BuffType::None) return;
    // A held type keeps its place and takes the new round count. AttackDown multiplies: 0.8 held
    // and 0.5 added give 0.4.
    if (Buff* held = Find(type)) {
        *held = {type, type == BuffType::AttackDown ? held->value * value : value, rounds};
    } else if (freed.empty()) {
        places.push_back({type, value, rounds});
    } else {
        places[freed.back()] = {type, value, rounds};
        freed.pop_back();
    }
}

bool BuffStore::Remove(BuffType type) {
    Buff* held = Find(type);
    if (!held) return false;
    *held = {};
    freed.push_back(held - places.data());
    return true;
}

void BuffStore::Clear() {
    places.clear();
    freed.clear();
}

std::vector<Buff> BuffStore::Held() const {
    std::vector<Buff> held = places;
    std::erase_if(held, [](const Buff& buff) { return buff.type == BuffType::None; });
    return held;
}
