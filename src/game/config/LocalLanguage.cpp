// Language names, which are also the folders of the per-language tables.
#include "game/config/LocalLanguage.h"

#include <cctype>

namespace emberdeck {

std::string LocalLanguageName(LocalLanguage language) {
    // The enum value is the index here, so the names must stay in the order of LocalLanguage:
    // value 3 gives "Arabic".
    static const char* const kNames[kLocalLanguageCount] = {"English", "Chinese", "French",
                                                            "Arabic",  "Spanish", "Japanese"};
    const int value = static_cast<int>(language);
    // A cast can carry a value outside the enum, so it is tested before it becomes an index.
    if (value < 0 || value >= kLocalLanguageCount)
        return std::to_string(value);
    return kNames[value];
}

std::optional<LocalLanguage> LocalLanguageFromName(std::string_view name) {
    static const char* const kCodes[kLocalLanguageCount] = {"en", "zh", "fr", "ar", "es", "ja"};
    std::string lower;
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char c : name)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (int i = 0; i < kLocalLanguageCount; ++i) {
        std::string member = LocalLanguageName(static_cast<LocalLanguage>(i));
        for (char& c : member)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // "JA" and "japanese" both give Japanese.
        if (lower == member || lower == kCodes[i])
            return static_cast<LocalLanguage>(i);
    }
    return std::nullopt;
}

}  // namespace emberdeck
