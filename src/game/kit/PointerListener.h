// What UIListener and UIListener2 share: the callback types, the object a listener
// hangs on, finding or adding an object's listener of a kind, and calling a slot
// in a way that lets the callback replace its own slot or destroy the object.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/input/Input.h"

namespace emberdeck {

class PointerListener : public ember::Node, public ember::PointerTarget {
public:
    using VoidDelegate = std::function<void(ember::Node*)>;
    using DelegatePointer = std::function<void(ember::Node*, const ember::PointerEvent&)>;

    // The object the listener hangs on.
    ember::Node* Target() const { return Parent(); }

protected:
    explicit PointerListener(std::string name) : ember::Node(std::move(name)) {}

    // obj's live listener of kind L, added and handed obj's pointer events when it has none.
    template <class L>
    static L* FindOrAdd(ember::Node* obj) {
        if (!obj)
            return nullptr;
        for (ember::Node* child : obj->Children())
            if (auto* l = dynamic_cast<L*>(child); l && !l->IsDestroyed())
                return l;
        auto* l = obj->AddChild<L>();
        Relay(obj, l);
        return l;
    }

    void Call(const VoidDelegate& slot);
    void Call(const DelegatePointer& slot, const ember::PointerEvent& e);
    // Calls slot while the target is the selected object (for onUpdateSelect).
    void CallWhileSelected(const VoidDelegate& slot);

private:
    static void Relay(ember::Node* obj, PointerListener* listener);
};

// The UI object pressed last: "selected" for onUpdateSelect.
namespace UISelection {
ember::Node* Selected();
void Select(ember::Node* obj);
}  // namespace UISelection

}  // namespace emberdeck
