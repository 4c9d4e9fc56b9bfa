// One object's pointer events handed to every listener hung on it (UIListener,
// UIListener2) and then to the object's own handling, so a button or a card keeps
// working when listeners are added to it.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"

namespace emberdeck {

class PointerRelay : public ember::Node, public ember::PointerTarget {
public:
    PointerRelay() : ember::Node("PointerRelay") {}
    ~PointerRelay() override;

    // Attaches a listener child of obj, making the relay when obj has none.
    static void Attach(ember::Node* obj, ember::PointerTarget* listener);

    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnPointerUp(const ember::PointerEvent& e) override;
    void OnPointerClick(const ember::PointerEvent& e) override;
    void OnDrag(const ember::PointerEvent& e) override;
    void OnPointerEnter(const ember::PointerEvent& e) override;
    void OnPointerExit(const ember::PointerEvent& e) override;
    void OnDestroy() override;

private:
    template <class Fn>
    void Each(Fn fn);
    std::vector<ember::Ref<ember::Node>> listeners_;
};

}  // namespace emberdeck
