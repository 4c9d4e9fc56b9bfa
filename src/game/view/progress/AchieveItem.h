// One row of the achievement panel: title, description, three stars, a bar and
// the progress number. The row is worked out from the best value reached (M)
// and the value already acknowledged (L): a star whose threshold M has passed
// lights the row, and a click collects it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace ember {
class Text;
}

namespace emberdeck {

struct AchieveCfg;

class AchieveItem : public ember::Image, public ember::PointerTarget {
public:
    AchieveItem();

    // How a row looks for L, M and its thresholds, and what it stores.
    struct Look {
        enum Star { Empty = 0, Collected = 1, Lit = 2 };
        std::array<int, 3> stars{Empty, Empty, Empty};
        int shown = 0, target = 0;  // the number text "shown/target"
        float fill = 0;             // the bar
        int nameValue = 0;          // what "{0}" in the name stands for
        bool clickable = false;     // a star is ready
        bool lit = false;           // title and name in the lit colour
        int collectValue = 0;       // L after the ready star is collected
        int storeL = -1;            // L to store now; -1 keeps it
    };
    static Look Compute(int gotAmount, int maxAmount, const std::vector<int>& thresholds);
    // The group's red dot: a star of this achievement is ready.
    static bool HasStarReady(int gotAmount, int maxAmount, const std::vector<int>& thresholds);

    ember::Text* titleText = nullptr;
    ember::Text* nameText = nullptr;
    std::array<ember::Text*, 3> starImgs{};
    ember::Image* progressImg = nullptr;
    ember::Text* progressText = nullptr;
    std::shared_ptr<const AchieveCfg> cfg;
    bool isCanClick = false;
    int collectValue = 0;

    static constexpr float kWidth = 1380;
    static constexpr float kHeight = 130;

    // Resets the row and shows the achievement from its stored values (storing L
    // where the walk says so).
    void Show(std::shared_ptr<const AchieveCfg> achieve);
    // Collects the ready star, then shows the row again.
    void Collect();
    // A drag over a row scrolls its list; a press that moved is no click.
    void OnPointerDown(const ember::PointerEvent&) override;
    void OnDrag(const ember::PointerEvent& e) override;
    void OnPointerClick(const ember::PointerEvent&) override;

private:
    float dragged_ = 0;
};

}  // namespace emberdeck
