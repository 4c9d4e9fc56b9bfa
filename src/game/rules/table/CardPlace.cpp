// The table region and the boxes of cards (see CardPlace.h).
#include "game/rules/table/CardPlace.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "game/core/GameConst.h"

namespace emberdeck {

// Sizes the body of a card stack and keeps positions inside the table rectangle, both from
// GameConst values alone, with no state kept between calls. The box grows only downwards: two
// stacked cards at 0.23 give height 1.46 and centre y -0.23, so the top edge stays at 0.5.
// ClampIntoRegion does the correcting, and LimitCardPos applies it to a node.
void CardPlace::ChangeCardColliderSize(ember::Body* parentCollider, int childCardAmout) {
    if (!parentCollider)
        return;
    const float step = -GameConst::offsetY;  // 0.23 of a card per stacked card
    parentCollider->SetBox({0, -0.5f * step * childCardAmout, 0},
                           {1, 1 + step * childCardAmout, 1});
}

void CardPlace::ResetCardColliderSize(ember::Body* thisCollider) {
    if (thisCollider)
        thisCollider->SetBox({0, 0, 0}, {1, 1, 1});
}

// ---------------------------------------------------------------------------
// Table region
// ---------------------------------------------------------------------------

bool CardPlace::ClampIntoRegion(ember::Vec3& p) {
    bool changed = false;
    // z is flattened only when an edge was crossed; a position already inside keeps its own z.
    auto clampTo = [&](float& v, float edge) {
        v = edge;
        p.z = 0;
        changed = true;
    };
    // Each axis is tested by itself, so a point past a corner is pulled in on both.
    if (p.y > GameConst::gameRegionTopY)
        clampTo(p.y, GameConst::gameRegionTopY);
    if (p.y < GameConst::gameRegionBottomY)
        clampTo(p.y, GameConst::gameRegionBottomY);
    if (p.x < GameConst::gameRegionLeftX)
        clampTo(p.x, GameConst::gameRegionLeftX);
    if (p.x > GameConst::gameRegionRightX)
        clampTo(p.x, GameConst::gameRegionRightX);
    return changed;
}

void CardPlace::LimitCardPos(ember::Node* cardTrans) {
    if (!cardTrans)
        return;
    ember::Vec3 p = cardTrans->Position();
    // The node is written only when the clamp moved something.
    if (ClampIntoRegion(p))
        cardTrans->SetPosition(p);
}

ember::Vec3 CardPlace::RandomCardPos() {
    ember::Random& r = ember::Engine::Ins->random;
    float x = r.Range(GameConst::gameRegionLeftX, GameConst::gameRegionRightX);
    float y = r.Range(GameConst::gameRegionBottomY, GameConst::gameRegionTopY);
    return {x, y, 0};
}

}  // namespace emberdeck
