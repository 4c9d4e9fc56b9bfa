// The content check behind "--check-data": loads the tables of all six
// languages and checks every reference between them, the seed lists, the texts
// of every language, the placeholders the panels replace, the numbering the
// panels rely on and what the tutorial script waits for.
#pragma once

#include <vector>

#include "game/config/ContentProblems.h"

namespace ember {
class Resources;
}

namespace emberdeck {

class CfgMgr;

// Every problem of the tables below resources' data dir; empty when the content is clean.
std::vector<ContentProblem> CheckContent(const ember::Resources& resources);

// The checks on one loaded set of tables (the language-independent ones and one
// language), without the comparison between languages.
void CheckReferences(const CfgMgr& cfg, ContentProblems& out);
void CheckTexts(const CfgMgr& cfg, ContentProblems& out);

}  // namespace emberdeck
