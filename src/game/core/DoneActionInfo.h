// One entry of a card's history of gatherings: which row worked it and how many
// harvests are left on it.
#pragma once

#include "game/core/CardAction.h"

namespace emberdeck {

struct DoneActionInfo {
    CardAction actionType = CardAction::Idle;
    int actionCfgId = 0;
    int remainAmount = 0;
};

}  // namespace emberdeck
