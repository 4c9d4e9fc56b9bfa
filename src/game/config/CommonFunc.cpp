// Interface texts by id, and the language setting on the running engine's store.
#include "game/config/CommonFunc.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"

namespace emberdeck::CommonFunc {

std::string UIWord(int id) {
    const CfgMgr* mgr = CfgMgr::Instance;
    // No table keeper and an unknown id both end as a null word, so one branch below handles them.
    auto word = mgr ? mgr->Get<UIWordCfg>(CfgType::UIWord, id) : nullptr;
    if (!word) {
        ember::Log::ErrorOnce("the interface text " + std::to_string(id) + " is missing");
        return {};
    }
    // The record is shared and const, so the line breaks go into the returned copy.
    return BaseCfg::ReplaceLineBreaks(word->Word);
}

std::string Labelled(LocalLanguage lan, const std::string& label, const std::string& value) {
    switch (lan) {
        case LocalLanguage::Chinese:
        case LocalLanguage::Japanese:
            return label + "\uFF1A" + value;
        case LocalLanguage::French:
            // The no-break space holds the colon to its label; a line can only wrap after the
            // colon.
            return label + "\u00A0: " + value;
        default:
            return label + ": " + value;
    }
}

std::string Labelled(const std::string& label, const std::string& value) {
    const CfgMgr* mgr = CfgMgr::Instance;
    // Uses the language actually loaded, so after a fallback to English the colon matches the
    // English texts.
    return Labelled(mgr ? mgr->LoadedLanguage() : LocalLanguage::English, label, value);
}

LocalLanguage GetUseLanguage() {
    // Needs a running engine, since Ins is dereferenced.
    return GetUseLanguage(ember::Engine::Ins->Store());
}

void SetUseLanguage(LocalLanguage lan) {
    SetUseLanguage(ember::Engine::Ins->Store(), lan);
}

}  // namespace emberdeck::CommonFunc
