// Lifetime of engine objects and the weak handle Ref<T> that every stored
// reference to a destructible object goes through.
#pragma once

#include <memory>

namespace ember {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->alive = false; }

    bool IsDestroyed() const { return !token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    // Called by the world when the object is destroyed; from then on every Ref reads as none.
    void MarkDestroyed() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

// A weak handle: reads as none (nullptr, false, equal to an empty Ref) from the
// moment its object is destroyed, although the memory lives until the frame ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : obj_(obj), token_(obj ? obj->Token() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : obj_(o.Get()), token_(o.Get() ? o.Get()->Token() : nullptr) {}

    T* Get() const { return token_ && token_->alive ? obj_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        obj_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* obj_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace ember
