#pragma once

#include "cards/card.h"

/// What the player does with equipment: dressing a card from the bag, and trading levels and pieces
/// for equipment experience. Operations that pay answer the experience paid.
namespace EquipWorkshop {

using Entries = std::vector<std::shared_ptr<BagProp>>;

/// The equipment experience held.
double Exp();

/// Only the player's own cards are dressed, and only on a normal island.
bool CanEdit(const Card& card);
/// Whether the bag has a piece of a higher star than the one in the slot, if any.
bool HasBetterInBag(const Card& card, EquipType slot);
bool HasBetterInBag(const Card& card);
/// Puts a piece from the bag on; it trades levels with the one that it replaces.
void PutOn(Card& card, std::shared_ptr<BagProp> entry);
void EquipBest(Card& card);

/// Buys levels for `cost`. False when they are too dear or too many.
bool Upgrade(Equip& equip, int levels, double cost);
/// One level for each worn piece, in slot order, as far as the experience goes.
std::vector<EquipType> UpgradeAll(Card& card);
double ResetLevel(Equip& equip);

/// The pieces' sale prices and all that their levels cost.
double SalvageValue(const Entries& entries);
double Salvage(const Entries& entries);

}  // namespace EquipWorkshop
