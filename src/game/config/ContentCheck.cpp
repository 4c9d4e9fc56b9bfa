// The content check: loads every language, runs the reference, tutorial and text
// checks, and compares each language with English.
#include "game/config/ContentCheck.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "game/config/CfgMgr.h"
#include "game/config/LanguageTables.h"
#include "game/config/ReferenceChecker.h"
#include "game/config/TutorialNeeds.h"

namespace emberdeck {

namespace {

// Turns what the loader logged since `before` into problems; true when the tables
// of lan loaded completely.
bool Collect(const CfgMgr& cfg, LocalLanguage lan, size_t before, bool loaded,
             ContentProblems& out) {
    const std::vector<std::string> errors = ember::Log::Errors();
    for (size_t i = std::min(before, errors.size()); i < errors.size(); ++i)
        out.Add("load", 0, "", errors[i]);
    if (cfg.LoadedLanguage() != lan) {
        out.Add("Language/" + LocalLanguageName(lan), 0, "", "the language has no table folder");
        return false;
    }
    return loaded;
}

}  // namespace

void CheckReferences(const CfgMgr& cfg, ContentProblems& out) {
    ReferenceChecker(cfg, out).Run();
}

std::vector<ContentProblem> CheckContent(const ember::Resources& resources) {
    ContentProblems out;
    // The check may run beside a game: leave the game's table keeper in place.
    CfgMgr* const previous = CfgMgr::Instance;
    {
        out.language = LocalLanguageName(LocalLanguage::English);
        size_t before = ember::Log::Errors().size();
        CfgMgr cfg(resources, LocalLanguage::English);
        const bool englishLoaded =
            Collect(cfg, LocalLanguage::English, before, cfg.LastError().empty(), out);
        if (englishLoaded) {
            out.language.clear();
            CheckReferences(cfg, out);
            CheckTutorialNeeds(cfg, out);
            out.language = LocalLanguageName(LocalLanguage::English);
            CheckTexts(cfg, out);
        }
        const LanguageTables english(cfg);
        for (int value = 1; value < kLocalLanguageCount; ++value) {
            const auto lan = static_cast<LocalLanguage>(value);
            out.language = LocalLanguageName(lan);
            before = ember::Log::Errors().size();
            if (!Collect(cfg, lan, before, cfg.LoadConfigs(lan), out))
                continue;
            CheckTexts(cfg, out);
            if (englishLoaded)
                CompareLanguages(english, LanguageTables(cfg), out);
        }
    }
    CfgMgr::Instance = previous;
    return out.list;
}

}  // namespace emberdeck
