// Where a card may lie and how much room its body takes: the table region a card
// is kept inside and the box of a card with the cards stacked on it. The card
// keeps itself in place with these; the card rules (CardLogic) offer them under
// their own names.
#pragma once

#include "engine/core/Math.h"

namespace ember {
class Body;
class Node;
}  // namespace ember

namespace emberdeck {

class CardPlace {
public:
    // ---- the box ----
    // The box of a root grows downwards by a step for every stacked card.
    static void ChangeCardColliderSize(ember::Body* parentCollider, int childCardAmout);
    static void ResetCardColliderSize(ember::Body* thisCollider);

    // ---- table region ----
    static void LimitCardPos(ember::Node* cardTrans);
    // The same correction on a position; true when it changed.
    static bool ClampIntoRegion(ember::Vec3& p);
    static ember::Vec3 RandomCardPos();
};

}  // namespace emberdeck
