// Links the save to the running game: the table's stacks, the year clock and
// whether it still runs a game, the selling phase, the gold, the chapter and the
// tables.
#pragma once

#include "game/save/SaveLinks.h"

namespace emberdeck {

class Card;

SaveLinks GameSaveLinks();

// The saved form of one card on the table: its state and the first gathering it
// remembers.
CardData CardSaveData(const Card& card);
// One stack per root card (a card not stacked on another), in the order of the
// live cards, root first.
std::vector<CardGroup> TableStacks();

}  // namespace emberdeck
