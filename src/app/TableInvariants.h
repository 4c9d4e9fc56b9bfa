// What must hold on the table after every frame, whatever the player does: the
// counters agree with the cards, stack links are mutual and acyclic, no card
// that is gone is still referenced, and every shown progress bar lies in 0..1.
#pragma once

#include <string>

namespace emberdeck {

// The first broken invariant in words, or empty when all hold.
std::string CheckTableInvariants();

}  // namespace emberdeck
