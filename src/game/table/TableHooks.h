// What the table still asks of parts of the game that are not built yet:
// reviving. An empty hook is
// skipped and a bool hook that is empty takes nothing over. Each part that lands
// deletes the hooks it answers and is called directly.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace emberdeck {

class Card;
struct CardCfg;

struct TableHooks {
    // ---- reviving ----
    std::function<bool(Card* dieCard, Card* recoverCard)> recoverLife;
};

}  // namespace emberdeck
