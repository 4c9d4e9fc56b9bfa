// What must hold on the table after every frame, whatever the player does: the
// counters agree with the cards, stack links are mutual and acyclic, no card
// that is gone is still referenced, enemy lists are mutual, the locked person is a
// living person, and every shown progress bar lies in 0..1.
#pragma once

#include <string>
#include <vector>

namespace emberdeck {

// The first broken invariant in words, or empty when all hold.
std::string CheckTableInvariants();

// What a game on the table is, as far as leaving it and continuing must keep it:
// the year and its time, the gold, whether the year waits in its selling phase,
// and every stack with the state of each of its cards (where cards lie and what
// their stacks are doing are left out: a continued stack starts its work anew).
struct TableSnapshot {
    int year = 0;
    float yearTime = 0;
    int gold = 0;
    bool selling = false;
    std::vector<std::string> stacks;  // sorted, one line per stack, root first
};
TableSnapshot SnapshotTable();
// The first difference between the table that was left and the one that came
// back, or empty when they agree (the year's time within timeTolerance seconds).
std::string CompareTables(const TableSnapshot& left, const TableSnapshot& back,
                          float timeTolerance);

}  // namespace emberdeck
