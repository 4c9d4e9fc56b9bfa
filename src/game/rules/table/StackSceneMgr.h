// The table manager: the table's objects (card canvas, drag plane, borders), the
// table side of setting up and clearing a game, where new cards land, and the
// looks of cards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Answering.h"
#include "game/kit/CardLooks.h"
#include "game/rules/table/CardLookBook.h"
#include "game/rules/table/RecipeIndex.h"

namespace ember {
class Canvas;
class Engine;
class Node;
}  // namespace ember

namespace emberdeck {

class Card;
class CardBagItem;
class CardMesh;
struct CardData;

class StackSceneMgr : public CardLookBook {
public:
    // Builds the table's objects under stackSceneRoot.
    StackSceneMgr(ember::Engine& engine, ember::Node* stackSceneRoot);
    ~StackSceneMgr();
    static StackSceneMgr* Ins;

    ember::Node* tempNode = nullptr;
    ember::Node* startCardFactory =
        nullptr;  // the starting pack (its logic lives with the card bags)
    std::vector<SpecialLookInfo> specialCardLookCfgs;  // indexed by special card id
    std::vector<CardLookInfo> cardLookCfgs;
    // A special card's look is specialCardLookCfgs at its id, any other card's the
    // first of cardLookCfgs for its kind.
    const SpecialLookInfo* LookOf(const CardCfg& cfg) const override;
    std::vector<CardBagItem*> cardBagItems;  // the card bag buttons of the HUD, in screen order
    float cardFollowParentSpeed = 10;
    float cardLeaveSpeed = 0.5f;
    bool isEatingFood = false;
    ember::Canvas* cardsRoot = nullptr;
    float cardNearDistance = 2.5f;

    // The drag plane and the four borders.
    ember::Node* constPlane = nullptr;
    std::vector<ember::Node*> borders;
    RecipeIndex recipeIndex;

    // ---- set-up ----
    // A continued game's saved stacks, back on the table (ChapterStart lays the
    // rest of a game out).
    void CreateGroupCardsFromLocalData();
    void ClearTemp();

    // ---- new cards ----
    void CreateANewCard(ember::Vec3 oriPos, int cardId, const CardData* cardData);
    void CreateANewCard2(ember::Vec3 oriPos, int cardId, const CardData* cardData,
                         ember::Vec3 targetPos, std::vector<Card*>& tmpCardsList);
    ember::Vec3 GetSameIdGroupPos(ember::Vec3 oriPos, int cardId, Card*& groupCard);

    // Every live card's per-frame step, in creation order, while the table is shown.
    void UpdateCards(float deltaTime);

    // ---- stacks ----
    void ClearCardsExceptMaker(Card* rootCard, int makerId);

    // Lays the borders along the edges of the table's 16:9 view.
    void PlaceBorders();
    static constexpr float kBorderThickness = 1.0f;
    static constexpr float kTableHalfHeight = 2.53f;

private:
    void BuildTable(ember::Node* stackSceneRoot);
    void LoadLooks();
    ember::Engine& engine_;
    std::vector<std::unique_ptr<CardMesh>> borderMeshes_;
    ember::Vec2 steppedRegion_{};  // the table's side edges at the last card steps
    bool steppedEating_ = false;

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<CardLookBook> answeringCardLookBook_{this};
};

}  // namespace emberdeck
