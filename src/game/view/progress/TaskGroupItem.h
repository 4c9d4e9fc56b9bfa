// A group heading of the task list: the group's name and a "+" or "-" sign. A
// click opens the group (its task rows show) or closes it again.
#pragma once

#include <functional>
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
    // Filled by the left info panel that makes the heading: the group was opened or
    // closed, and its rows show or hide.
    std::function<void(int groupId, bool open)> onToggle;

    static constexpr float kWidth = 560;
    static constexpr float kHeight = 72;

    // A missing group record (the content's fault) shows the group's number.
    void Show(int group, std::shared_ptr<const TaskGroupCfg> cfg);
    void OnClick();
};

}  // namespace emberdeck
