// A group button of the achievement panel: the group's name and a red dot that
// shows while a star of one of its achievements is ready to collect.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/kit/Button.h"

namespace ember {
class Text;
}

namespace emberdeck {

struct AchieveGroupCfg;

class AchieveGroup : public Button {
public:
    AchieveGroup();
    ~AchieveGroup() override;

    ember::Text* nameText = nullptr;
    ember::Image* redDot = nullptr;
    std::shared_ptr<const AchieveGroupCfg> cfg;
    bool isSelected = false;
    // A click on the group while it is not selected picks it; the achievement panel
    // that makes the slot fills this and shows the group's rows.
    std::function<void(int groupId)> onPick;

    static constexpr float kWidth = 330;
    static constexpr float kHeight = 96;

    void Show(std::shared_ptr<const AchieveGroupCfg> group);
    void SetSelected(bool selected);
    // On while an achievement of the group has a star ready.
    void UpdateRedDot();
    void OnDestroy() override;

private:
    uint64_t sub_ = 0;
};

}  // namespace emberdeck
