#pragma once

#include <string>

/// What a player may be called, and what changing it costs. A name is taken exactly as typed.
class PlayerName {
public:
    static constexpr int kShortest = 4;
    static constexpr int kLongest = 16;
    /// The price of every rename but the first.
    static constexpr int SpendDiamondCount = 200;

    static bool IsNameValid(const std::string& strName);
    /// Two parts of a name, drawn from the language's texts and joined as its texts say; every
    /// pair of them is a valid name.
    static std::string RandomName();
    /// The first naming does not count, so it leaves the free rename.
    static bool HasBeenRenamed();

    /// Both answer whether the name was taken, and say why not in a toast.
    static bool GiveFirstName(const std::string& name);
    static bool Rename(const std::string& name);
};
