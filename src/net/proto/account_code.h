#pragma once

#include <string>
#include <string_view>

/// The player's identifier is their only credential, so neither end ever shows it whole. These are
/// the two forms that may be shown: both ends derive them alike, so a code that a banned player
/// quotes matches the one that a game master's look-up gives.
namespace AccountCode {

/// Eight characters derived from the identifier: enough to tell accounts apart when a player
/// asks about a ban, and no help in logging in as them.
std::string Of(std::string_view identifier);

/// The identifier with all but its first and last few characters hidden, and its code beside it.
std::string Masked(std::string_view identifier);

}  // namespace AccountCode
