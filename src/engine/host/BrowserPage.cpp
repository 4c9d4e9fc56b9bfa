// Telling the browser page the game's language (see BrowserPage.h).
#include "engine/host/BrowserPage.h"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ember {

void TellPageLanguage(const char* code) {
#ifdef __EMSCRIPTEN__
    static std::string told;
    if (!code || told == code)
        return;
    told = code;
    // The page's own handler (web/index.html) fetches the fonts the language lacks.
    EM_ASM(
        {
            var code = UTF8ToString($0);
            try {
                localStorage.setItem("emberdeck-language", code);
            } catch (e) {
            }
            if (Module.emberLanguageChanged)
                Module.emberLanguageChanged(code);
        },
        code);
#else
    (void)code;
#endif
}

}  // namespace ember
