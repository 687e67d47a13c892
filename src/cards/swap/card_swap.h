#pragma once

#include "cards/card.h"

/// Trades the progress of two S cards: copies, shards, level, star and talents. It is paid with a
/// ticket at any time, or with diamonds once the cooldown of the last such swap is over.
namespace CardSwap {

/// The owned S cards but `taken`, the most grown first.
CardList Candidates(const Card* taken = nullptr);
double ShardCount(int cardId);
double TicketCount();
/// Until diamonds can pay again; below 1 when they can.
int64_t CooldownSeconds();

// Both answer false, and change nothing, when the swap cannot be paid that way.
bool WithDiamonds(Card& left, Card& right);
bool WithTicket(Card& left, Card& right);

}  // namespace CardSwap
