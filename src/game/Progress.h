// Tasks and achievements put together: the two managers, the guided task strip
// and the left info panel on the HUD, and the achievement panel. The composition root makes one
// after the HUD and drops it before the HUD.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace ember {
class Engine;
class Node;
}  // namespace ember

namespace emberdeck {

class AchieveMgr;
class AchievePanel;
class GameUIMgr;
class LeftInfoPanel;
class TaskGuidePanel;
class TaskMgr;

class Progress {
public:
    // hud: the in-game HUD the panels go on (none in tests without one).
    Progress(ember::Engine& engine, GameUIMgr* hud);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    std::unique_ptr<TaskMgr> tasks;
    std::unique_ptr<AchieveMgr> achieve;
    TaskGuidePanel* taskGuidePanel = nullptr;
    LeftInfoPanel* leftInfoPanel = nullptr;
    AchievePanel* achievePanel = nullptr;  // a screen of its own, over the start screen

private:
    ember::Engine& engine_;
    std::vector<ember::Ref<ember::Node>> nodes_;  // what it put in the world
};

}  // namespace emberdeck
