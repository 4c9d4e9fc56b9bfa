// A group heading of the task list: the group's name and a "+" or "-" sign. A
// click opens the group (its task rows show) or closes it again.
#pragma once

#include <memory>

#include "game/kit/Button.h"

namespace ember {
class Text;
}

namespace emberdeck {

struct TaskGroupCfg;

class TaskGroupItem : public Button {
public:
    TaskGroupItem();

    ember::Text* nameText = nullptr;
    ember::Text* addText = nullptr;  // "+" closed, "-" open
    bool isShowGroupItems = false;
    int groupId = 0;

    static constexpr float kWidth = 560;
    static constexpr float kHeight = 72;

    // A missing group record (the content's fault) shows the group's number.
    void Show(int group, std::shared_ptr<const TaskGroupCfg> cfg);
    void OnClick();
};

}  // namespace emberdeck
