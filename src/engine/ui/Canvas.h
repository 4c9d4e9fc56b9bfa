// A canvas is the root of a drawn tree. Screen canvases lay out in reference
// pixels (1920x1080, scaled to the window); the world canvas lies on the table
// and is drawn through the orthographic camera. Canvases draw by sortOrder, then
// tree order; inside a canvas the children draw in tree order.
#pragma once

#include "engine/ui/RectNode.h"

namespace ember {

enum class CanvasMode { Screen, World };

class Canvas : public RectNode {
public:
    // A screen canvas covers the reference screen with its centre at (960, 540), so
    // world positions of its children read as reference pixels, origin bottom left.
    explicit Canvas(std::string name = "Canvas", CanvasMode mode = CanvasMode::Screen)
        : RectNode(std::move(name)), mode(mode) {
        if (mode == CanvasMode::Screen) {
            SetSize({kReferenceWidth, kReferenceHeight});
            SetLocalPosition({kReferenceWidth / 2, kReferenceHeight / 2, 0});
        }
    }
    CanvasMode mode;
    int sortOrder = 0;
    // World canvases: children are sorted by world z (farther first, lifted cards last)
    // before tree order, so a held card is drawn in front.
    bool sortByDepth = true;
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;
};

}  // namespace ember
