// The "--check-data" mode: checks the content tables below a data folder and
// prints every problem, for CI and for whoever edits the tables.
#pragma once

#include <string>

namespace emberdeck {

// Prints each problem on its own line; 0 when the content is clean, 1 otherwise.
int RunCheckData(const std::string& dataDir);

}  // namespace emberdeck
