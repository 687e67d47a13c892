#pragma once

#include <cstdint>
#include <string>

#include "rewards/prop_type.h"
#include "rewards/recruit/recruit_type.h"

struct Sprite;

/// The pictures by which a kind of pool is known.
namespace PoolLook {

const Sprite* Chest(RecruitType type, bool isOpen = false);
const Sprite* Panel(RecruitType type);
/// The key that opens its chest; `None` if it takes none.
PropType Key(RecruitType type);
/// The bare picture of a key or a currency.
const Sprite* PriceIcon(PropType type);
/// The one key that a draw takes, with the keys held beside it: "1 (have 12)". Held over needed,
/// "12/1", reads as a fraction.
std::string KeyPrice(std::int64_t held);

}  // namespace PoolLook
