// The making side of production: making a card where a working stack lies, and
// the small smoke that goes with a last output. An output that cannot be made (a
// card the card table lacks) makes nothing and says so, so the work can end
// cleanly instead of putting a wrong card on the table.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace emberdeck {

struct CardAmount;

class ProductionOutput {
public:
    // An OutAmount of this many means: without end (exploring), or, for a maker,
    // that the work never runs.
    static constexpr int EndlessOutAmount = 999;

    // Makes one card of cardId at pos (with the small smoke there when asked), landing
    // on an equal stack nearby or in a slot around pos; false, logged with the row
    // that asked for it, when the card table lacks the card.
    static bool Make(ember::Vec3 pos, int cardId, bool withSmoke, const char* what, int rowId);
    // The small smoke at pos.
    static void Smoke(ember::Vec3 pos);
    // Whether cardId can be made: the card table has it, or it is gold.
    static bool CanMake(int cardId);
    static void LogMissingCard(int cardId, const char* what, int rowId);
    // A recipe list of exactly one card of cardId (the rows some tasks watch for).
    static bool IsExactlyOne(const std::vector<CardAmount>& list, int cardId);
};

}  // namespace emberdeck
