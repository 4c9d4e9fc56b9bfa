// A card tree line between two fixed points, drawn green and redrawn every
// frame, so a designer laying out the map can move its ends and watch the shape
// follow.
#pragma once

#include "game/view/progress/MapDrawLineItem.h"

namespace emberdeck {

class MapDrawLine : public MapDrawLineItem {
public:
    MapDrawLine();
    ember::Vec3 startPos{};
    ember::Vec3 endPos{};
    void Update() override;
};

}  // namespace emberdeck
