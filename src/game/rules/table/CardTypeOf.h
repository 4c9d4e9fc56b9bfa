// The kind of a card on the table, or Unknow for no card or a card without its
// definition: the one question the stacking, outline, drag and fight rules ask of
// a card before anything else. Inline, since the press asks it of every stack.
#pragma once

#include "game/config/CardCfg.h"
#include "game/core/CardType.h"
#include "game/rules/table/Card.h"

namespace emberdeck {

inline CardType TypeOf(const Card* c) {
    return c && c->cfg ? c->cfg->cardType : CardType::Unknow;
}

}  // namespace emberdeck
