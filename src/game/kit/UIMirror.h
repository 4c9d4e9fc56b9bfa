// Reading direction: Arabic reads from the right, so the panels and lists lay out
// mirrored while it is the language in use (the table itself never mirrors). A
// mirror keeps the left-to-right place of each node added and, while the language
// reads from the right, puts it on the other side of its axis; texts aligned to
// one side take the other.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ember {
class Node;
}

namespace emberdeck {

class UIMirror {
public:
    // The language the tables were read in reads from the right.
    static bool RightToLeft();

    // node's x mirrors about axisX (in its parent's units) from now on.
    void Add(ember::Node* node, float axisX = 0);
    // Also swaps a left or right alignment.
    void AddText(ember::Text* text, float axisX = 0);
    // Lays every node out for RightToLeft() as it is now.
    void Apply() { Apply(RightToLeft()); }
    void Apply(bool rightToLeft);
    bool Mirrored() const { return mirrored_; }

private:
    struct Entry {
        ember::Ref<ember::Node> node;
        ember::Vec3 pos;
        float axis;
        ember::Text* text;
        ember::TextAlign align;
    };
    std::vector<Entry> entries_;
    bool mirrored_ = false;
};

}  // namespace emberdeck
