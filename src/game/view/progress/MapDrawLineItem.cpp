// A line of the card tree map (see MapDrawLineItem.h).
#include "game/view/progress/MapDrawLineItem.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace emberdeck {

MapDrawLineItem::MapDrawLineItem() : ember::RectNode("MapDrawLineItem") {
    SetSize({1, 1});
    for (auto*& piece : pieces_) {
        piece = AddChild<ember::Image>("piece");
        piece->raycastTarget = false;
    }
}

void MapDrawLineItem::Draw(ember::Vec3 start, ember::Vec3 end) {
    const float m = (start.y + end.y) / 2;
    points = {start, ember::Vec3{start.x, m, start.z}, ember::Vec3{end.x, m, start.z}, end};
    SetLocalPosition({0, 0, 0});
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const ember::Vec3 a = points[i], b = points[i + 1];
        ember::Image* piece = pieces_[i];
        piece->color = lineColor;
        // Each piece is straight (up-down or across); it overlaps the next by
        // half a width so the corners close.
        const float w = std::fabs(b.x - a.x) + kWidth;
        const float h = std::fabs(b.y - a.y) + kWidth;
        piece->SetSize({w, h});
        piece->SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    }
}

}  // namespace emberdeck
