// The left info panel: a frame with two tabs, the task list and the ideas. The
// task tab lists every task of the table under its group heading with a done
// mark; the idea tab's page holds the idea list, which is built by its own view.
// The mask behind the panel and its close buttons hide it.
#pragma once

#include "game/kit/UIMirror.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/RectNode.h"

namespace ember {
class Image;
class ScrollView;
}  // namespace ember

namespace emberdeck {

class Button;
class IdeaListView;
class TaskGroupItem;
class TaskItem;

class LeftInfoPanel : public ember::RectNode {
public:
    LeftInfoPanel();
    ~LeftInfoPanel() override;
    static LeftInfoPanel* Ins;

    ember::RectNode* root = nullptr;
    Button* mask = nullptr;
    ember::Image* plate = nullptr;
    Button* taskTabBtn = nullptr;
    Button* ideaTabBtn = nullptr;
    ember::Image* tabSelectTrans = nullptr;  // the marker under the selected tab
    Button* closeBtn = nullptr;              // the left close button
    Button* rightCloseBtn = nullptr;         // beside the idea detail panel; shown with it
    // The task page: a scroll view whose content holds the headings and rows.
    ember::ScrollView* taskPage = nullptr;
    ember::RectNode* taskListRoot = nullptr;
    // The idea page, with the idea list in it.
    ember::RectNode* ideaPage = nullptr;
    IdeaListView* ideaListView = nullptr;

    std::array<ember::Color, 2> tabBtnColors;       // the tab's face: 0 selected, 1 not
    std::array<ember::Color, 2> taskIdeaBtnColors;  // labels: 0 the selected tab's, 1 the other

    std::vector<TaskItem*> taskItemList;
    std::vector<TaskGroupItem*> taskGroupItems;  // headings, top to bottom
    std::map<int, std::vector<TaskItem*>> taskGroupDic;

    // Rebuilds the task list (and the idea list) and shows the task tab; also
    // when a new game clears the finished tasks.
    void Init();
    void Show();
    // Hides the panel; only the player's closing (mask, close buttons) tells the tutorial.
    void Hide(bool isCallTutorial = false);
    bool IsShowing() const;
    void ShowTaskTab();
    void OnClickIdeaTabBtn();
    void OnClickClose();
    void OnTaskFinished(int taskId);
    // Shows or hides the task rows of a group (its heading was clicked).
    void ShowGroupItems(int groupId, bool show);
    // Stacks the shown headings and rows top to bottom and sizes the list.
    void LayoutTaskList();
    // A language change: the headings and rows take the names of the new tables.
    void OnLanguageChanged();
    void OnDestroy() override;

    // The group of a task: the number formed by its id's first digit.
    static int TaskGroupId(int taskId);

private:
    void BuildTaskList();
    void SelectTab(bool taskTab);
    bool inited_ = false;
    UIMirror plateMirror_;  // read from the right: the tabs and the close button swap sides
    uint64_t taskSub_ = 0, clearSub_ = 0, reloadSub_ = 0;
};

}  // namespace emberdeck
