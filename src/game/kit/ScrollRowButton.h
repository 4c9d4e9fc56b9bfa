// A row of a scrolled list: a button whose drags scroll the list it lies in, so
// the finger that lands on a row can still move the list, and that takes no
// click once the finger has moved the list.
#pragma once

#include "game/kit/Button.h"

namespace emberdeck {

class ScrollRowButton : public Button {
public:
    using Button::Button;
    static constexpr float kClickSlop = 12;  // reference pixels a click may move

    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnDrag(const ember::PointerEvent& e) override;
    void OnPointerClick(const ember::PointerEvent& e) override;

private:
    float moved_ = 0;
};

}  // namespace emberdeck
