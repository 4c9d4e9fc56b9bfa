// A plain clickable picture: an Image that runs its callback when it is clicked
// (pressed and released on it). Shared by the in-game panels until the full
// click-slot helpers with sounds take over; those may wrap or replace it.
#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace emberdeck {

class Button : public ember::Image, public ember::PointerTarget {
public:
    explicit Button(std::string name = "Button") : ember::Image(std::move(name)) {}

    std::function<void()> onClick;
    // When false the button ignores clicks.
    bool interactable = true;

    void OnPointerClick(const ember::PointerEvent&) override;
    // Runs the callback as a click would; for keys and scripted input.
    void Click();
};

}  // namespace emberdeck
