// The stored interface language and the device language it starts from.
#include "game/config/LanguageSetting.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/host/BrowserPage.h"
#include "engine/store/KeyValueStore.h"

namespace emberdeck {

// Compares the whole lower-cased code, not a prefix: "FR-ca" gives "fr" and French, while "fra"
// matches nothing and ends as English, as do "C" and an empty text.
LocalLanguage LanguageOfLocale(std::string_view locale) {
    // "zh_TW.UTF-8" -> "zh": the language code ends at the territory, codeset or modifier.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which a plain char can hold for bytes above 127.
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code == "zh")
        return LocalLanguage::Chinese;
    if (code == "fr")
        return LocalLanguage::French;
    if (code == "ar")
        return LocalLanguage::Arabic;
    if (code == "es")
        return LocalLanguage::Spanish;
    if (code == "ja")
        return LocalLanguage::Japanese;
    return LocalLanguage::English;
}

LocalLanguage SystemLanguage() {
    // The order is the precedence the locale variables have: LC_ALL overrides LC_MESSAGES, which
    // overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset. The first one with text decides alone:
        // LC_ALL=C gives English even when LANG is fr_FR.
        if (value && *value)
            return LanguageOfLocale(value);
    }
    return LocalLanguage::English;
}

namespace {

// The language code for the browser's page. The switch has no default, so a compiler can warn when
// a new language lacks a case; English and any number outside the enum reach the "en" at the end.
const char* CodeOf(LocalLanguage language) {
    switch (language) {
        case LocalLanguage::Chinese:
            return "zh";
        case LocalLanguage::French:
            return "fr";
        case LocalLanguage::Arabic:
            return "ar";
        case LocalLanguage::Spanish:
            return "es";
        case LocalLanguage::Japanese:
            return "ja";
        case LocalLanguage::English:
            break;
    }
    return "en";
}

}  // namespace

namespace CommonFunc {

LocalLanguage GetUseLanguage(ember::KeyValueStore& store) {
    // Asks for the key first, so that a missing setting is told apart from whatever number GetInt
    // would give for it.
    if (store.HasKey(UseLanguage)) {
        const auto language = static_cast<LocalLanguage>(store.GetInt(UseLanguage));
        // The browser's page learns a language it did not expect (its fonts come later).
        ember::TellPageLanguage(CodeOf(language));
        return language;
    }
    const LocalLanguage language = SystemLanguage();
    // Also tells the page the language, so this path needs no call of its own as the stored one
    // does.
    SetUseLanguage(store, language);
    return language;
}

void SetUseLanguage(ember::KeyValueStore& store, LocalLanguage lan) {
    store.SetInt(UseLanguage, static_cast<int>(lan));
    // Saved with each change rather than left for a later save, so the choice doesn't depend on
    // how the game ends.
    store.Save();
    ember::TellPageLanguage(CodeOf(lan));
}

}  // namespace CommonFunc
}  // namespace emberdeck
