// Seats an object in the `Ins` slot of an interface that a lower layer declares, for
// as long as the object lives: a member of the answering class, it fills the slot
// when the object is made and empties it when the object goes (only if the slot
// still holds that object, so a newer answerer is never unseated by an older one).
#pragma once

namespace emberdeck {

template <class Interface>
class Answering {
public:
    explicit Answering(Interface* self) : self_(self) { Interface::Ins = self; }
    ~Answering() {
        if (Interface::Ins == self_)
            Interface::Ins = nullptr;
    }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    Interface* self_;
};

}  // namespace emberdeck
