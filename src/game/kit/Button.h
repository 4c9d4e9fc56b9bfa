// A plain clickable picture: an Image that plays its button sound and runs its
// callback when it is clicked (pressed and released on it). The panels built in
// code use it for their fixed buttons; any other object takes UIListener slots.
#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace emberdeck {

class Button : public ember::Image, public ember::PointerTarget {
public:
    explicit Button(std::string name = "Button") : ember::Image(std::move(name)) {}

    enum class ClickSound { Normal, Stone, None };

    std::function<void()> onClick;
    // The sound of a click: the normal button sound, the magic-stone one, or none.
    ClickSound clickSound = ClickSound::Normal;
    // When false the button ignores clicks.
    bool interactable = true;

    void OnPointerClick(const ember::PointerEvent&) override;
    // Runs the callback as a click would; for keys and scripted input.
    void Click();
};

}  // namespace emberdeck
