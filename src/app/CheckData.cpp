// Runs the content check on a data folder and prints what it found.
#include "app/CheckData.h"

#include <cstdio>

#include "engine/res/Resources.h"
#include "game/config/ContentCheck.h"

namespace emberdeck {

int RunCheckData(const std::string& dataDir) {
    const ember::Resources resources(dataDir);
    const std::vector<ContentProblem> problems = CheckContent(resources);
    for (const ContentProblem& p : problems)
        std::printf("%s\n", p.ToString().c_str());
    if (problems.empty()) {
        std::printf("content check: the tables in %s are clean\n", dataDir.c_str());
        return 0;
    }
    std::printf("content check: %zu problem%s in %s\n", problems.size(),
                problems.size() == 1 ? "" : "s", dataDir.c_str());
    return 1;
}

}  // namespace emberdeck
