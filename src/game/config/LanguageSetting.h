// The interface language the player chose, kept under "UseLanguage" in the
// store. On first use it follows the device's language (LC_ALL, LC_MESSAGES, LANG)
// and is stored at once, so a later change of the device language changes nothing.
#pragma once

#include <string_view>

#include "game/config/LocalLanguage.h"

namespace ember {
class KeyValueStore;
}

namespace emberdeck {

// The language of a locale text such as "zh_TW.UTF-8", "fr_FR", "ar": Chinese, French,
// Arabic, Spanish and Japanese by their codes, anything else English.
LocalLanguage LanguageOfLocale(std::string_view locale);
// The device's language from the first set one of LC_ALL, LC_MESSAGES and LANG.
LocalLanguage SystemLanguage();

namespace CommonFunc {

inline constexpr const char* UseLanguage = "UseLanguage";

// The chosen language; when none is stored yet, the device's language, stored at once.
LocalLanguage GetUseLanguage(ember::KeyValueStore& store);
// Stores lan under "UseLanguage" and saves the store.
void SetUseLanguage(ember::KeyValueStore& store, LocalLanguage lan);

// The same on the store of the running engine (Engine::Ins).
LocalLanguage GetUseLanguage();
void SetUseLanguage(LocalLanguage lan);

}  // namespace CommonFunc
}  // namespace emberdeck
