// Language names, which are also the folders of the per-language tables.
#include "game/config/LocalLanguage.h"

namespace emberdeck {

std::string LocalLanguageName(LocalLanguage language) {
    static const char* const kNames[kLocalLanguageCount] = {"English", "Chinese", "French",
                                                            "Arabic",  "Spanish", "Japanese"};
    const int value = static_cast<int>(language);
    if (value < 0 || value >= kLocalLanguageCount)
        return std::to_string(value);
    return kNames[value];
}

}  // namespace emberdeck
