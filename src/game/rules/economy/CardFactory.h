// An opened card bag lying on the table. It drops out of its button, can be
// dragged like a card (held inside the table), and a short tap throws its cards
// one by one onto the slots around it; it vanishes in smoke with the last card.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectNode.h"

namespace ember {
class Body;
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class CardFactory : public ember::RectNode, public ember::PointerTarget {
public:
    CardFactory();
    ~CardFactory() override;

    ember::Text* nameText = nullptr;
    ember::Image* iconImage = nullptr;
    ember::Text* cardsAmountText = nullptr;
    float hoverZ = -0.02f;
    std::vector<int> cardsList;
    bool isClicked = false;
    float downTime = 0;
    float shortClickTime = 0.2f;  // real seconds: a shorter press is a tap
    bool isClickDown = false;
    int cardBagId = 0;
    bool isShowRefreshBtn = false;
    ember::Vec3 initScale{190, 264, 1};
    ember::Vec3 beginMovePos, beginCardPos;
    ember::Body* body = nullptr;
    float aniTime = 2;  // game seconds between two thrown cards

    void Show(int bagNum, const std::vector<int>& cardsIdList, bool isShowRefresh);
    // The bag's name in the language the tables were read in.
    void ShowName();

    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnDrag(const ember::PointerEvent& e) override;
    void OnPointerUp(const ember::PointerEvent& e) override;
    void OnClick();
    ember::Routine CreateInitCards_Cor();
    // Keeps the held bag inside the table.
    void LimitCardPos();
    // Back to the pool: hidden, its body off.
    void Deactivate();

    void Update() override;
    void OnDestroy() override;

    // Pushes a card touching a bag (or the starting pack) away from it.
    static void PushAway(ember::Node* bag, ember::Body& other, bool limitByCardCount);
    // The body of a bag-like object: a box on the layer "CardFactory" that
    // pushes touching cards away.
    static ember::Body* MakeBody(ember::Node* owner, bool limitByCardCount);
    // Removes a body made by MakeBody, if any, and forgets it.
    static void DestroyBody(ember::Body*& body);
    // The framed face of a bag-like object over its unit square; it takes the pointer.
    static ember::Image* MakeFace(ember::Node* owner, ember::Color color);
    // The count of cards left, on a dark pill under the face.
    static ember::Text* MakeCountText(ember::Node* face, ember::Vec2 pos, ember::Vec2 size,
                                      float fontSize);

private:
    bool grabbed_ = false;  // the press found the drag plane
    // Where the pointer would put the bag, before the table's edge holds it back:
    // a bag pulled up to the bag row is put back, never opened there.
    float dragTargetY_ = 0;
};

}  // namespace emberdeck
