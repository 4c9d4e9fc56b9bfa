// The reading direction of the panels (see UIMirror.h).
#include "game/kit/UIMirror.h"

#include "engine/core/Node.h"
#include "game/config/CfgMgr.h"

namespace emberdeck {

namespace {
// Lays registered nodes out for either reading direction. Adding a node records its position, and
// for a text its alignment, as they are at that moment. Apply works from these records and not
// from the current layout, so repeated calls do not add up.
ember::TextAlign Swapped(ember::TextAlign a) {
    switch (a) {
        case ember::TextAlign::Left:
            return ember::TextAlign::Right;
        case ember::TextAlign::Right:
            return ember::TextAlign::Left;
        case ember::TextAlign::Center:
            break;
    }
    return a;
}
}  // namespace

bool UIMirror::RightToLeft() {
    return CfgMgr::Instance && CfgMgr::Instance->LoadedLanguage() == LocalLanguage::Arabic;
}

void UIMirror::Add(ember::Node* node, float axisX) {
    if (node)
        entries_.push_back({node, node->LocalPosition(), axisX, nullptr, ember::TextAlign::Center});
}

void UIMirror::AddText(ember::Text* text, float axisX) {
    if (text)
        entries_.push_back({text, text->LocalPosition(), axisX, text, text->align});
}

void UIMirror::Apply(bool rightToLeft) {
    mirrored_ = rightToLeft;
    for (const Entry& e : entries_) {
        ember::Node* n = e.node.Get();
        // A node that is gone is skipped before e.text is used, since that raw pointer names the
        // same object.
        if (!n)
            continue;
        // With the axis at 10, a stored x of 30 becomes 2 * 10 - 30 = -10.
        const float x = rightToLeft ? 2 * e.axis - e.pos.x : e.pos.x;
        n->SetLocalPosition({x, e.pos.y, e.pos.z});
        if (e.text)
            e.text->align = rightToLeft ? Swapped(e.align) : e.align;
    }
}

}  // namespace emberdeck
