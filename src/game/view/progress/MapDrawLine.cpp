// A card tree line between two fixed points (see MapDrawLine.h).
#include "game/view/progress/MapDrawLine.h"

namespace emberdeck {

MapDrawLine::MapDrawLine() {
    SetName("MapDrawLine");
    WantsUpdate();
    lineColor = ember::Color{0.2f, 0.85f, 0.3f, 1};
}

void MapDrawLine::Update() {
    Draw(startPos, endPos);
}

}  // namespace emberdeck
