// Values hung on UI objects (see UIContext.h).
#include "game/kit/UIContext.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace emberdeck {

// An object's values live in a UIContext node among its direct children: attaching reuses the
// first live one or adds it, reading finds it without creating one, and detaching destroys it.
UIContext* UIContext::Find(ember::Node* obj) {
    if (!obj)
        return nullptr;
    // A context already destroyed is passed over, so a later Attach adds a new one instead of
    // writing into it.
    for (ember::Node* child : obj->Children())
        if (auto* c = dynamic_cast<UIContext*>(child); c && !c->IsDestroyed())
            return c;
    return nullptr;
}

UIContext* UIContext::FindOrAdd(ember::Node* obj) {
    if (!obj)
        return nullptr;
    if (UIContext* c = Find(obj))
        return c;
    return obj->AddChild<UIContext>();
}

void UIContext::Attach(ember::Node* obj, std::any value) {
    if (UIContext* c = FindOrAdd(obj))
        c->context = std::move(value);
}

void UIContext::Attach(ember::Node* obj, const std::string& name, std::any value) {
    UIContext* c = FindOrAdd(obj);
    if (!c)
        return;
    // A repeated name overwrites its old value; the unnamed context is untouched.
    if (!c->pairs)
        c->pairs = std::make_unique<std::map<std::string, std::any>>();
    (*c->pairs)[name] = std::move(value);
}

std::any UIContext::Get(ember::Node* obj) {
    UIContext* c = Find(obj);
    return c ? c->context : std::any{};
}

void UIContext::Dettach(ember::Node* obj) {
    UIContext* c = Find(obj);
    if (!c)
        return;
    // The unnamed value and all named pairs go together. A context that is in no world stays
    // attached.
    if (ember::World* w = c->GetWorld())
        w->Destroy(c);
}

void UIContext::LogWrongType(const std::type_info& held, const std::type_info& wanted) {
    ember::Log::Error(std::string("a UI context holds a ") + held.name() + ", read as " +
                      wanted.name());
}

}  // namespace emberdeck
