// The life of cards: making a card from its id, destroying it, the counting rule
// that keeps the game counters in step, taking a card out of its stack, re-laying
// a stack, and rebuilding saved or tutorial stacks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ember {
class Engine;
class Node;
}  // namespace ember

namespace emberdeck {

class Card;
struct CardCfg;
struct CardData;

class CardLifeLogic {
public:
    CardLifeLogic(ember::Engine& engine, ember::Node* cardsRoot);
    ~CardLifeLogic();
    static CardLifeLogic* Ins;

    ember::Node* cardsRoot = nullptr;
    std::vector<Card*> cardsList;  // every live card, in creation order
    ember::Ref<Card> goldBoxCard;

    // Makes a card of cardId at initPos; none for gold (it adds one gold instead)
    // and for an id the card table lacks (logged).
    Card* New(ember::Vec3 initPos, int cardId, const CardData* cardData, bool isFromLocalCache);
    // Removes and destroys one card, with no care for its stack.
    void JustDestroyACard(Card* card);
    // Adds a card to the game counters or takes it out; a food card counts the food
    // still on it.
    void CountData(const Card& card, bool isAdd);
    // A bite leaves `left` food on the card; the food counter drops by what was eaten.
    void LeaveFoodOn(Card* food, int left);
    // Takes the card out of its stack, stopping that stack's action, and destroys it.
    void DestroyACardSelf(Card* card);

    // (Deaths in fights are CardDeaths', in the fights' rules.)
    // Ends every fight of the card: each enemy lets go of it, and one left without an
    // enemy is free again (a person idle, a monster back on the chase).
    void PartFromFights(Card* card);

    void BreakACardFromGroup(Card* breakCard, bool isNeedStopRootAction, bool isDestroy,
                             std::function<void()> call);
    void ResetGroupCards(Card* baseCard);
    ember::Vec3 GetCardLeftOrRightNearPos(ember::Vec3 p) const;

    // Rebuilds one stack from its saved cards, root first; returns the root or none.
    Card* CreateCardGroupByData(const std::vector<CardData>& groupCardsList, bool isFromLocalCache);
    Card* CreateTutorialCard(const std::vector<CardData>& groupCardsList);
    void ClearTemp();

    int LiveCardCount() const { return static_cast<int>(cardsList.size()); }
    // How many live cards pass the test (destroyed ones waiting to leave are not
    // counted); 0 while there is no table.
    static int CountLiveCards(const std::function<bool(const Card&)>& pred);

private:
    Card* BuildGroup(const std::vector<CardData>& list, bool withData, bool isFromLocalCache);
    void StopAnimalHouseJumps(Card* root);
    void UpdateCrowding();
    // More live cards than push apart: bodies then skip contacts altogether
    // (every card is told, SetTableCrowded).
    bool crowded_ = false;
    ember::Engine& engine_;
};

}  // namespace emberdeck
