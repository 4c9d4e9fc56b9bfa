// What a store offer sells: magic stones only, or the removal of ads as well.
#pragma once

namespace emberdeck {

enum class StoreBuyType {
    OnlyBuyStone = 1,
    DisableAD = 2,
};

}  // namespace emberdeck
