// A clipped viewport over a content node that the pointer drags.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace ember {

class ScrollView : public Graphic, public PointerTarget {
public:
    explicit ScrollView(std::string name = "ScrollView");
    RectNode* Content() const { return content_; }
    bool horizontal = false;
    bool vertical = true;
    Vec2 normalizedPosition{0, 1};  // (0,1): top left of the content shown
    void OnDrag(const PointerEvent& e) override;
    // The wheel moves the content by wheelStep reference pixels a line, along the
    // view's one axis (down the list when it scrolls both ways). A view whose content
    // fits leaves the turn to the views around it.
    bool OnScroll(const PointerEvent& e, float lines) override;
    float wheelStep = 90;
    // Whether the content is larger than the view along an axis it scrolls.
    bool CanScroll() const;
    void ClampContent();
    // Moves the content, as far as it goes, so that the item (a node inside the
    // content) lies within the viewport.
    void ScrollIntoView(const RectNode& item);

private:
    // Puts the content at a local position, held within the range where it still
    // covers the viewport; the normalised position follows.
    void MoveContentTo(Vec3 p);
    RectNode* content_;
};

}  // namespace ember
