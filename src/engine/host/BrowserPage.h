// What the browser build tells its page. The page loads the Arabic and the Chinese and
// Japanese fonts only for a language that needs them, so it must know the game's
// language (remembered in the browser for the next start). Elsewhere this does nothing.
#pragma once

namespace ember {

// code: the language's code ("en", "zh", "ar", ...). Told once per change.
void TellPageLanguage(const char* code);

}  // namespace ember
