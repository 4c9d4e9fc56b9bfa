// An interface text by id (CommonFunc::UIWord turns backslash-n into line breaks) (table
// "界面文字配置表").
#pragma once

#include <string>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct UIWordCfg : BaseCfg {
    std::string Word;  // the text

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
