// Interface texts by id. CommonFunc is a namespace so the other small shared
// helpers of the interface can join it from their own files.
#pragma once

#include <string>

#include "game/config/LanguageSetting.h"

namespace emberdeck::CommonFunc {

// The UI word's text in the loaded language, with every backslash-n turned into a
// line break. An id the table lacks is logged once and gives an empty text.
std::string UIWord(int id);

// "label: value" with the colon of the language's own script: a full-width one
// in Chinese and Japanese, a spaced one (no break before it) in French, a plain
// one elsewhere, Arabic included, where it stays with the word before it.
std::string Labelled(LocalLanguage lan, const std::string& label, const std::string& value);
// The same in the loaded language (English when nothing is loaded).
std::string Labelled(const std::string& label, const std::string& value);

}  // namespace emberdeck::CommonFunc
