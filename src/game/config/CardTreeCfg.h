// An entry of the card tree that ideas teach (table "卡牌合成树配置表"); the
// record id is the card that can be made.
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct CardTreeCfg : BaseCfg {
    std::vector<CardAmount> ChildCardsIdList;  // what the card is made from, with counts
    std::vector<int> ParentCardsIdList;        // the cards it is used in ("None": none)

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
