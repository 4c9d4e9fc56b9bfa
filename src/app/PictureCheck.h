// The pictures' part of "--check-data": every card of the tables, every card bag,
// every store offer, the starting bundle, the start screen's mark and the gold
// burst's coin has an entry in the art manifest, and its icon and frame compose
// into a picture that loads.
#pragma once

#include <string>

#include "game/config/ContentProblems.h"

namespace emberdeck {

class CfgMgr;

// Adds a problem (table "art") for each picture that is missing or does not load.
void CheckPictures(const CfgMgr& cfg, const std::string& dataDir, ContentProblems& out);

}  // namespace emberdeck
