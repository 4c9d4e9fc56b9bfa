// Opening card bags: what a bought bag holds (the standard draw and the rules of
// the first bags of a game), and the pool of opened bag objects that drop out of
// their button onto the table. The bag objects and the starting pack lie in this
// world canvas, over the cards.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace emberdeck {

class CardBagItem;
class CardFactory;
class StartCardFactory;
struct CardBagCfg;

class CardFactoryLogic : public ember::Canvas {
public:
    CardFactoryLogic();
    ~CardFactoryLogic() override;
    static CardFactoryLogic* Ins;

    // How far a bought bag drops below its button, and how fast.
    float dropDistance = 2.1f;
    float dropTime = 0.2f;

    StartCardFactory* startCardFactory = nullptr;

    // Draws the bag's content and drops an opened bag below its button.
    void New(int bagNum, CardBagItem* bagItem, std::shared_ptr<const CardBagCfg> bagCfg,
             bool isShowRefresh);
    // Appends the normal draws, then the special ones (ideas not yet learned).
    void StandardOutCardsList(const CardBagCfg& bagCfg, std::vector<int>& cardsList);
    CardFactory* ShowCardFactory(int bagNum, ember::Vec3 pos, const std::vector<int>& cardsList,
                                 bool isShowRefresh);
    // An inactive bag object from the pool, or a new one.
    CardFactory* GetFactory();

    // The starting pack of a new game lies on the table with its cards, or is put away.
    void ShowStartPack(bool show);

    // Leaving the table: bags lying around, the refresh offer and the starting
    // pack's opened mark go.
    void ClearTemp();

    // The fixed card set of a StartCards record; empty (logged) when it is missing.
    static std::vector<int> StartCards(int recordId);
    static constexpr int kStartPackRecord = 1;
    static constexpr int kFirstBagRecord = 2;
};

}  // namespace emberdeck
