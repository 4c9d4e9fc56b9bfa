// A value hung on a UI object (a list entry remembers which language it stands
// for), plus named values made on first use.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Node.h"

namespace emberdeck {

class UIContext : public ember::Node {
public:
    UIContext() : ember::Node("UIContext") {}

    std::any context;
    std::unique_ptr<std::map<std::string, std::any>> pairs;  // made on first use

    static void Attach(ember::Node* obj, std::any value);
    static void Attach(ember::Node* obj, const std::string& name, std::any value);
    // The object's value; empty when it has none.
    static std::any Get(ember::Node* obj);
    // The value as T; T{} (none, 0) when there is no context or no value. A value of
    // another type is logged as an error and also reads as T{}.
    template <class T>
    static T Get(ember::Node* obj) {
        bool attached = false;
        return Get<T>(obj, attached);
    }
    template <class T>
    static T Get(ember::Node* obj, bool& isAttachedComponent) {
        UIContext* c = Find(obj);
        isAttachedComponent = c != nullptr;
        return c ? As<T>(c->context) : T{};
    }
    template <class T>
    static T Get(ember::Node* obj, const std::string& name) {
        UIContext* c = Find(obj);
        if (!c || !c->pairs)
            return T{};
        auto it = c->pairs->find(name);
        return it == c->pairs->end() ? T{} : As<T>(it->second);
    }
    static void Dettach(ember::Node* obj);
    static UIContext* Find(ember::Node* obj);

private:
    static UIContext* FindOrAdd(ember::Node* obj);
    static void LogWrongType(const std::type_info& held, const std::type_info& wanted);
    template <class T>
    static T As(const std::any& v) {
        if (!v.has_value())
            return T{};
        if (const T* p = std::any_cast<T>(&v))
            return *p;
        LogWrongType(v.type(), typeid(T));
        return T{};
    }
};

}  // namespace emberdeck
