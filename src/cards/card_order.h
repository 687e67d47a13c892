#pragma once

#include <functional>
#include <memory>
#include <vector>

class Card;

/// Orders captains strongest first. Powers grow far beyond what an int holds, so they are compared
/// as they are; a missing captain comes last.
bool IsStronger(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b);

/// Puts the strongest captains first by a measure of their power, by default `GetPower`, compared
/// as doubles like `IsStronger`. Captains of equal power keep the order in which they came.
void SortByPower(std::vector<std::shared_ptr<Card>>& cards,
                 const std::function<double(const Card&)>& power = {});
