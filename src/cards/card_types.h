#pragma once

/// A card's grade. Props, talents and equipment are graded on the same scale.
enum class Quality { None = 0, C = 1, B = 2, A = 3, S = 4, SS = 5 };

/// The kind of building that a captain is able to manage.
enum class ManagerType { None = 0, Function = 1, Economy = 2, Military = 3 };

/// The flag that a captain sails under.
enum class Contry { None = 0, UK = 1, Spain = 2, Netherlands = 3 };

/// An equipment slot. As a filter, `None` stands for every slot.
enum class EquipType { None = 0, Weapon = 1, Clothing = 2, Ring = 3, Necklace = 4 };

/// The slots in the order in which they are always walked.
inline constexpr EquipType kEquipSlots[] = {EquipType::Weapon, EquipType::Clothing, EquipType::Ring,
                                            EquipType::Necklace};
