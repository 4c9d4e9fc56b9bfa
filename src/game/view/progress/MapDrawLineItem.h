// A line of the card tree map from a card down to one of its ingredients: down
// from the start, across at the middle height, down to the end. The four points
// are kept for whoever wants to read the shape; the three straight pieces are
// drawn as thin bars.
#pragma once

#include <array>

#include "engine/ui/RectNode.h"

namespace ember {
class Image;
}

namespace emberdeck {

class MapDrawLineItem : public ember::RectNode {
public:
    static constexpr float kWidth = 4;  // map pixels, both ends alike

    MapDrawLineItem();

    // P0 = start, P1 = (start x, m, start z), P2 = (end x, m, start z), P3 = end,
    // with m the mean of the two heights; in the coordinates of the line's parent.
    void Draw(ember::Vec3 start, ember::Vec3 end);
    std::array<ember::Vec3, 4> points{};
    ember::Color lineColor = ember::Color::White();

private:
    std::array<ember::Image*, 3> pieces_{};
};

}  // namespace emberdeck
