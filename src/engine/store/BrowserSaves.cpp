// Writing the save folder back to IndexedDB (see BrowserSaves.h).
#include "engine/store/BrowserSaves.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ember {

void WriteSavesToBrowser() {
#ifdef __EMSCRIPTEN__
    // The page's saves.js queues the write; a page without it (Node tests) has none.
    EM_ASM({
        if (Module.emberWriteSaves)
            Module.emberWriteSaves();
    });
#endif
}

}  // namespace ember
