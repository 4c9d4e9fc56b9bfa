// A text of the tutorial (table "新手教程文字配置表").
#pragma once

#include <string>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct TutorialWordCfg : BaseCfg {
    std::string Word;  // the text

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
