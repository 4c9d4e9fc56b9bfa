// The starting pack of a new game: pressed once, it throws the starting cards
// onto the slots around it, one every two seconds, and vanishes with the last;
// each further tap while it throws throws the next card at once. It cannot be
// dragged. The card bags (CardFactoryLogic) own it and hand it the
// starting cards.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectNode.h"

namespace ember {
class Body;
class Text;
}  // namespace ember

namespace emberdeck {

class StartCardFactory : public ember::RectNode, public ember::PointerTarget {
public:
    StartCardFactory();
    ~StartCardFactory() override;

    ember::Text* cardsAmountText = nullptr;
    float hoverZ = -0.02f;
    std::vector<int> cardsList;
    bool isClicked = false;
    float aniTime = 2;
    ember::Body* body = nullptr;
    // Where the pack lies on the table.
    ember::Vec3 homePos{0, -0.25f, 0};
    ember::Vec3 initScale{190, 264, 1};

    // Lies on the table again, closed, holding cards.
    void Show(std::vector<int> cards);
    void Hide();
    // Leaving the table: stops throwing and forgets that it was opened.
    void ClearTemp();

    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnPointerUp(const ember::PointerEvent& e) override;
    void OnDown() { OnPointerDown({}); }
    void OnUp() { OnPointerUp({}); }
    ember::Routine CreateInitCards_Cor();
    void OnDestroy() override;

private:
    // Taps taken while throwing, each owed one card without the wait.
    int hurried_ = 0;
};

}  // namespace emberdeck
