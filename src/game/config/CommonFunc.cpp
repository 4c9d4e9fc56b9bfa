// Interface texts by id, and the language setting on the running engine's store.
#include "game/config/CommonFunc.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"

namespace emberdeck::CommonFunc {

std::string UIWord(int id) {
    const CfgMgr* mgr = CfgMgr::Instance;
    auto word = mgr ? mgr->Get<UIWordCfg>(CfgType::UIWord, id) : nullptr;
    if (!word) {
        ember::Log::ErrorOnce("the interface text " + std::to_string(id) + " is missing");
        return {};
    }
    return BaseCfg::ReplaceLineBreaks(word->Word);
}

LocalLanguage GetUseLanguage() {
    return GetUseLanguage(ember::Engine::Ins->Store());
}

void SetUseLanguage(LocalLanguage lan) {
    SetUseLanguage(ember::Engine::Ins->Store(), lan);
}

}  // namespace emberdeck::CommonFunc
