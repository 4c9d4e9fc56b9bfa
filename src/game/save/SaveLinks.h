// What the save needs from the game above it: the running game's state to
// store and a lookup in the tables. The save never reaches up into the table,
// the year clock or the year's end itself; GameSaveLinks() (beside
// the composition root) is the one place that fills these, and tests fill them
// with a game of their own. An empty link is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/CardData.h"

namespace emberdeck {

struct SaveLinks {
    // GameDataMgr.curChapter: the number in the "P{0}_" prefix (1 when unlinked).
    std::function<int()> curChapter;

    // The stacks on the table, one per root card in the order of the live cards.
    std::function<std::vector<CardGroup>()> tableStacks;
    // The year clock: years passed and seconds already run in the current year.
    std::function<int()> spendDays;
    std::function<float()> yearTimer;
    // GameTimerMgr.isPlayingGame: false once the clock stopped its game, so a
    // year end that outlived it saves nothing (unlinked: the table is saved).
    std::function<bool()> gameOnTable;
    // YearMeal.isSellingCards: the year is over and the table must come down to
    // the card limit (unlinked: not selling).
    std::function<bool()> sellingPhase;
    // GameDataMgr.goldAmount.
    std::function<int()> goldAmount;

    // Configuration: the card ids of the piles the gathering rows work (their Borrow),
    // the ids the gathering counters are kept under.
    std::function<std::vector<int>()> gatheredPileIds;
};

}  // namespace emberdeck
