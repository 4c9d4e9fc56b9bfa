// Interface texts by id. CommonFunc is a namespace so the other small shared
// helpers of the interface can join it from their own files.
#pragma once

#include <string>

#include "game/config/LanguageSetting.h"

namespace emberdeck::CommonFunc {

// The UI word's text in the loaded language, with every backslash-n turned into a
// line break. An id the table lacks is logged once and gives an empty text.
std::string UIWord(int id);

}  // namespace emberdeck::CommonFunc
