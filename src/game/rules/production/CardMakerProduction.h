// Work without persons: a maker card works its materials into new cards after a
// wait, and a stack that combines turns into one new card, persons and all.
#pragma once

#include <memory>

namespace emberdeck {

class Card;
struct CombineNewCfg;
struct NotManMadeCfg;

class CardMakerProduction {
public:
    static void Action_NotManMade(Card& root, std::shared_ptr<const NotManMadeCfg> cfg);
    static void Action_CombineNew(Card& root, std::shared_ptr<const CombineNewCfg> newCfg);
};

}  // namespace emberdeck
