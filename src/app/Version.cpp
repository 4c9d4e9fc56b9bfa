// The program's version text. The header is written at every build (cmake/Version.cmake);
// only this file includes it, so a new commit recompiles one small file.
#include "EmberVersion.h"
#include "app/Options.h"

namespace emberdeck {

const char* VersionText() {
    return EMBER_VERSION_TEXT;
}

}  // namespace emberdeck
