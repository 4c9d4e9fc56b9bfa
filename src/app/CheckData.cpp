// Runs the content check on a data folder and prints what it found.
#include "app/CheckData.h"

#include <cstdio>

#include "app/PictureCheck.h"
#include "engine/res/Resources.h"
#include "game/config/CfgMgr.h"
#include "game/config/ContentCheck.h"

namespace emberdeck {

int RunCheckData(const std::string& dataDir) {
    const ember::Resources resources(dataDir);
    std::vector<ContentProblem> problems = CheckContent(resources);
    {
        // The pictures are the same in every language: the English tables name them all.
        CfgMgr* const previous = CfgMgr::Instance;
        CfgMgr cfg(resources, LocalLanguage::English);
        ContentProblems art;
        if (cfg.LastError().empty())
            CheckPictures(cfg, dataDir, art);
        CfgMgr::Instance = previous;
        problems.insert(problems.end(), art.list.begin(), art.list.end());
    }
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
