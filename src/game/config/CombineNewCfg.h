// A stack of cards that turns into a new card after a wait (table "组合创新配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct CombineNewCfg : BaseCfg {
    std::vector<CardAmount> IdList;  // the stack's exact make-up
    int NewID = 0;                   // the card id made
    float WaitTime = 0;              // seconds of the action

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
