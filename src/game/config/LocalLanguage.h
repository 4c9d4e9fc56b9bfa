// The six interface languages. A language's member name is also the folder of
// its tables under Cfg/Language/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace emberdeck {

enum class LocalLanguage {
    English = 0,
    Chinese = 1,
    French = 2,
    Arabic = 3,
    Spanish = 4,
    Japanese = 5,
};

inline constexpr int kLocalLanguageCount = 6;

// The member name ("English", ...); a value outside the six gives its decimal digits.
std::string LocalLanguageName(LocalLanguage language);
// The language a command line names: a member name ("Japanese", any case) or its
// two-letter code ("ja"); none for anything else.
std::optional<LocalLanguage> LocalLanguageFromName(std::string_view name);

}  // namespace emberdeck
