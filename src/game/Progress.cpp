// Tasks and achievements put together (see Progress.h).
#include "game/Progress.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/RedTimeTipsPanel.h"
#include "game/view/economy/SellMoreCardPanel.h"
#include "game/view/progress/AchievePanel.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/progress/TaskGuidePanel.h"

namespace emberdeck {

// Makes both managers before the panels. With no HUD, the strip and the info panel go straight
// under the world root and keep the order they were added in.
Progress::Progress(ember::Engine& engine, GameUIMgr* hud) : engine_(engine) {
    tasks = std::make_unique<TaskMgr>();
    achieve = std::make_unique<AchieveMgr>();
    ember::Node* parent = hud ? static_cast<ember::Node*>(hud) : engine.world.Root();
    taskGuidePanel = parent->AddChild<TaskGuidePanel>();
    leftInfoPanel = parent->AddChild<LeftInfoPanel>();
    if (hud) {
        // Under the HUD's own panels: the meal, the selling phase and the game
        // over cover the strip and the info panel.
        int first = hud->ChildCount();
        // Finds the lowest index among the HUD panels that exist. With the time tips at 5 and the
        // selling panel at 7, the strip goes to 5 and the info panel to 6, ahead of both.
        for (ember::Node* n : {static_cast<ember::Node*>(hud->redTimeTips),
                               static_cast<ember::Node*>(hud->sellMoreCardPanel)})
            if (n)
                first = std::min(first, n->SiblingIndex());
        taskGuidePanel->SetSiblingIndex(first);
        leftInfoPanel->SetSiblingIndex(first + 1);
        hud->taskGuidePanel = taskGuidePanel;
        hud->leftInfoPanel = leftInfoPanel;
    }
    // Hangs from the world root even when there is a HUD, so destroying or hiding the HUD does not
    // take it along.
    achievePanel = engine.world.Root()->AddChild<AchievePanel>();
    nodes_.emplace_back(taskGuidePanel);
    nodes_.emplace_back(leftInfoPanel);
    nodes_.emplace_back(achievePanel);
}

// Panels go newest first, skipping those already destroyed. EndFrame then frees them while both
// managers still exist, and only afterwards are the managers dropped, achievements before tasks.
Progress::~Progress() {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (ember::Node* n = it->Get())
            engine_.world.Destroy(n);
    engine_.world.EndFrame();
    achieve.reset();
    tasks.reset();
}

}  // namespace emberdeck
