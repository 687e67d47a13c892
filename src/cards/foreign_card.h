#pragma once

#include "cards/card_vo.h"

/// Makes another player's card record safe to build a `Card` from: unknown equipment and talents
/// are dropped, groups are padded to six, and indexes are clamped.
/// False when the tables do not know the card at its star and level; its slot then stays empty.
bool SanitizeForeignCard(CardVo& vo);

/// The same for a team. A card that cannot be used becomes null, so the others keep their places.
void SanitizeForeignCards(CardVoList& cards);
