// Work by persons: a person production turns the cards of its stack into new
// cards period by period (or explores a place without end), and a gathering
// harvests a pile card by card, remembering on each card what is left of it.
#pragma once

#include <memory>

namespace emberdeck {

class Card;
struct ManHighMadeCfg;
struct ManLowMadeCfg;

class CardPersonProduction {
public:
    static void Action_ManMade(Card& root, std::shared_ptr<const ManHighMadeCfg> cfg);
    static void Action_ManLowMade(Card& root, std::shared_ptr<const ManLowMadeCfg> cfg);
};

}  // namespace emberdeck
