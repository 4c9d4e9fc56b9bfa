// One row of the task list: the task's name and its done mark. A row sets its
// own height from its text a moment after it is shown, so long names wrap into
// taller rows.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Image.h"

namespace ember {
class Text;
}

namespace emberdeck {

struct TaskCfg;

class TaskItem : public ember::Image {
public:
    TaskItem();

    ember::Text* nameText = nullptr;
    ember::Text* finishState = nullptr;  // the done mark
    bool isFinished = false;
    std::shared_ptr<const TaskCfg> taskCfg;
    // Filled by the left info panel that makes the row: the row took a new height,
    // and the list lays its rows out again.
    std::function<void()> onResized;

    static constexpr float kWidth = 560;
    static constexpr float kMinHeight = 66;
    static constexpr float kFitDelay = 0.1f;  // seconds after being shown

    void Show(std::shared_ptr<const TaskCfg> cfg, bool finished);
    void ShowFinished();
    // The height the name needs at its width; the row's height after fitting.
    float FittedHeight() const;
    void Update() override;
    // Fits the row again a moment from now (its name changed).
    void Refit() { waited_ = 0; }

private:
    void Fit();
    long long lastFrame_ = -2;  // the frame of the last update while shown
    float waited_ = -1;         // seconds since shown; below 0 while no fit is due
};

}  // namespace emberdeck
