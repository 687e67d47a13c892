#pragma once

/// The kinds of pool that captains are drawn from.
enum class RecruitType {
    Free = 0,
    Premium = 1,
    Normal = 2,
    Type = 3,       ///< Captains of one manager type.
    Nation = 4,     ///< Captains of one country.
    Rum = 5,        ///< Paid in rum, dearer with every draw.
    Stipulate = 6,  ///< The featured captains of a time window.
    Myth = 7,
    EventPeachCityFree = 10,
    EventPeachCity = 11,
};
