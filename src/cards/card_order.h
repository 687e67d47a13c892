#pragma once

#include <memory>

class Card;

/// Orders captains strongest first. Powers grow far beyond what an int holds, so they are compared
/// as they are; a missing captain comes last.
bool IsStronger(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b);
