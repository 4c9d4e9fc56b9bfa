// What the scripted tutorial waits for, checked on the tables: each step lays
// out a few cards and waits for the result the ordinary rules give them, so a
// table that gives another result leaves the player stuck in that step.
#pragma once

#include "game/config/ContentProblems.h"

namespace emberdeck {

class CfgMgr;

void CheckTutorialNeeds(const CfgMgr& cfg, ContentProblems& out);

}  // namespace emberdeck
