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
    // Dragging moves the content; the normalised position follows from where it lands.
    Vec2 size = Size(), pivot = Pivot(), cs = content_->Size();
    float left = -pivot.x * size.x, top = (1 - pivot.y) * size.y;
    float spanX = std::max(0.0f, cs.x - size.x), spanY = std::max(0.0f, cs.y - size.y);
    p.x = std::clamp(p.x, left - spanX, left);
    p.y = std::clamp(p.y, top, top + spanY);
    normalizedPosition = {spanX > 0 ? (left - p.x) / spanX : 0,
                          spanY > 0 ? 1 - (p.y - top) / spanY : 1};
    content_->SetLocalPosition(p);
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
