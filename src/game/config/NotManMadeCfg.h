// A production without persons: a card that works on materials (table "非人工制造配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct NotManMadeCfg : BaseCfg {
    int Maker = 0;                    // the card id that works; one of it belongs to the stack
    std::vector<CardAmount> MatList;  // the materials; the stack is these plus one Maker
    int OutCard = 0;                  // the card id produced
    int OutAmount = 0;                // how many are produced; 999: the action does not run
    float WaitTime = 0;               // seconds of the action

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
