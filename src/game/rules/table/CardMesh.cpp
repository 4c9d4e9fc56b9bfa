// The push-apart of touching cards and the borders (see CardMesh.h).
#include "game/rules/table/CardMesh.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "game/core/GameConst.h"

namespace emberdeck {

namespace {

constexpr float kBorderPush = 1.1f;

bool PushesAllowed() {
    // With a crowded table the cards lie where they are put.
    return CardMesh::tableCards &&
           !GameConst::TableCrowded(static_cast<int>(CardMesh::tableCards->size()));
}

}  // namespace

CardMesh::CardMesh(ember::Body* b) : body(b) {
    if (!body)
        return;
    body->SetContactStay([this](ember::Body& other) { OnContactStay(other); });
    body->SetContactEnd([this](ember::Body& other) { OnContactEnd(other); });
}

BorderType CardMesh::BorderTypeOfName(const std::string& name) {
    if (name.find("Border") == std::string::npos || name.empty())
        return BorderType::None;
    const char last = name.back();
    if (last >= '1' && last <= '4')
        return static_cast<BorderType>(last - '0');
    return BorderType::None;
}

void CardMesh::OnContactStay(ember::Body& other) {
    static const ember::LayerMask kFactory = ember::LayerBit("CardFactory");
    static const ember::LayerMask kCard = ember::LayerBit("Card");
    if (!body || (other.Layer() & kFactory) || !PushesAllowed())
        return;
    ember::Node* self = body->Owner();
    ember::Node* o = other.Owner();
    if (!self || !o)
        return;
    if (isBorder) {
        if (!(other.Layer() & kCard))
            return;
        switch (borderType) {
            case BorderType::Left:
                CardMovePosition(o, {1, 0, 0}, true);
                break;
            case BorderType::Bottom:
                CardMovePosition(o, {0, 1, 0}, true);
                break;
            case BorderType::Right:
                CardMovePosition(o, {-1, 0, 0}, true);
                break;
            case BorderType::Top:
                CardMovePosition(o, {0, -1, 0}, true);
                break;
            case BorderType::None:
                break;
        }
        return;
    }
    // A card pushes only cards; the borders stay where they are.
    if (!(other.Layer() & kCard))
        return;
    ember::Vec3 d = o->Position() - self->Position();
    d.z = 0;
    const float len = d.Length();
    if (len < 0.1f) {
        // Both cards hear this touch; were both to push, the pushes would cancel and
        // cards dealt onto one spot would stay piled for good. The earlier card does it.
        if (body->Order() > other.Order())
            return;
        CardMovePosition(o, {1, 0, 0}, false);
        CardMovePosition(self, {-1, 0, 0}, false);
    } else {
        CardMovePosition(o, d * (1.0f / len), false);
    }
}

void CardMesh::OnContactEnd(ember::Body& other) {
    other.SetVelocity({});
}

void CardMesh::CardMovePosition(ember::Node* targetTrans, ember::Vec3 normalizedDir,
                                bool isFromBorder) {
    if (!targetTrans || !leaveSpeed)
        return;
    float step = *leaveSpeed * ember::Engine::Ins->clock.DeltaTime();
    if (isFromBorder)
        step *= kBorderPush;
    ember::Vec3 p = targetTrans->Position();
    p.x += normalizedDir.x * step;
    p.y += normalizedDir.y * step;
    targetTrans->SetPosition(p);
}

}  // namespace emberdeck
