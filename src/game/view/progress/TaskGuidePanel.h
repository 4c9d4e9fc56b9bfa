// The guided chain of newbie tasks: one task at a time in a small strip on the
// table; once it is done its reward button shows, and collecting the reward
// (one gold) moves the chain on to the next task.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class Button;

class TaskGuidePanel : public ember::RectNode {
public:
    TaskGuidePanel();
    ~TaskGuidePanel() override;
    static TaskGuidePanel* Ins;

    ember::RectNode* root = nullptr;
    ember::Text* tipsText = nullptr;
    Button* getRewardBtn = nullptr;
    ember::Text* taskStateImg = nullptr;
    std::array<std::string, 2> taskStateSprites;  // 0 open, 1 done
    int currentGuideTaskId = 0;                   // 0: none shown

    // At the start of every game (not in the tutorial): where the chain stands.
    void InitShow();
    void Hide();
    bool IsShowing() const;
    void OnClickGetRewardBtn();
    void OnTaskFinished(int taskId);
    void OnDestroy() override;
    // Words the strip for one task, its check box and its collect button.
    void ShowTask(int taskId);

private:
    // The task after the one whose reward was collected last, or the end of the chain.
    void GotoNext(int guidedTaskId);
    uint64_t sub_ = 0, reloadSub_ = 0;
};

}  // namespace emberdeck
