// A scroll view: the content hangs from the viewport's top left and is dragged
// within the range where it still covers the viewport.
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace ember {

ScrollView::ScrollView(std::string name) : Graphic(std::move(name)) {
    content_ = AddChild<RectNode>("Content");
    content_->SetPivot({0, 1});
    content_->SetSize(Size());
    ClampContent();
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Vec3 s = LossyScale();
    Vec3 p = content_->LocalPosition();
    if (horizontal && s.x != 0)
        p.x += e.referenceDelta.x / s.x;
    if (vertical && s.y != 0)
        p.y += e.referenceDelta.y / s.y;
    MoveContentTo(p);
}

bool ScrollView::CanScroll() const {
    const Vec2 size = Size(), cs = content_->Size();
    return (vertical && cs.y > size.y) || (horizontal && cs.x > size.x);
}

bool ScrollView::OnScroll(const PointerEvent&, float lines) {
    if (!CanScroll())
        return false;
    const Vec2 size = Size(), cs = content_->Size();
    Vec3 p = content_->LocalPosition();
    // Turning away shows what is above (or to the left): the content moves down.
    if (vertical && cs.y > size.y)
        p.y -= lines * wheelStep;
    else
        p.x += lines * wheelStep;
    MoveContentTo(p);
    return true;
}

void ScrollView::MoveContentTo(Vec3 p) {
    // The normalised position follows from where the content lands.
    Vec2 size = Size(), pivot = Pivot(), cs = content_->Size();
    float left = -pivot.x * size.x, top = (1 - pivot.y) * size.y;
    float spanX = std::max(0.0f, cs.x - size.x), spanY = std::max(0.0f, cs.y - size.y);
    p.x = std::clamp(p.x, left - spanX, left);
    p.y = std::clamp(p.y, top, top + spanY);
    normalizedPosition = {spanX > 0 ? (left - p.x) / spanX : 0,
                          spanY > 0 ? 1 - (p.y - top) / spanY : 1};
    content_->SetLocalPosition(p);
}

void ScrollView::ScrollIntoView(const RectNode& item) {
    Vec3 view[4], it[4];
    WorldCorners(view);
    item.WorldCorners(it);
    auto span = [](const Vec3 c[4], float Vec3::*axis, float& lo, float& hi) {
        lo = hi = c[0].*axis;
        for (int i = 1; i < 4; ++i) {
            lo = std::min(lo, c[i].*axis);
            hi = std::max(hi, c[i].*axis);
        }
    };
    float vLo, vHi, iLo, iHi;
    // Across: its left edge first when it is wider than the view.
    float dx = 0;
    span(view, &Vec3::x, vLo, vHi);
    span(it, &Vec3::x, iLo, iHi);
    if (iLo < vLo)
        dx = vLo - iLo;
    else if (iHi > vHi)
        dx = std::max(vHi - iHi, vLo - iLo);
    // Down: its top edge first when it is taller than the view.
    float dy = 0;
    span(view, &Vec3::y, vLo, vHi);
    span(it, &Vec3::y, iLo, iHi);
    if (iHi > vHi)
        dy = vHi - iHi;
    else if (iLo < vLo)
        dy = std::min(vLo - iLo, vHi - iHi);
    const Vec3 s = LossyScale();
    Vec3 p = content_->LocalPosition();
    if (horizontal && s.x != 0)
        p.x += dx / s.x;
    if (vertical && s.y != 0)
        p.y += dy / s.y;
    MoveContentTo(p);
}

void ScrollView::ClampContent() {
    Vec2 size = Size(), pivot = Pivot(), cs = content_->Size();
    float left = -pivot.x * size.x, top = (1 - pivot.y) * size.y;
    float spanX = std::max(0.0f, cs.x - size.x), spanY = std::max(0.0f, cs.y - size.y);
    normalizedPosition.x = std::clamp(normalizedPosition.x, 0.0f, 1.0f);
    normalizedPosition.y = std::clamp(normalizedPosition.y, 0.0f, 1.0f);
    Vec3 p = content_->LocalPosition();
    p.x = left - normalizedPosition.x * spanX;
    p.y = top + (1 - normalizedPosition.y) * spanY;
    content_->SetLocalPosition(p);
}

}  // namespace ember
