// The card rules that need no state of their own: kinds by id, stack queries and
// structure changes, the table region and the boxes (CardPlace's, below the card),
// the stack rule matching, amount lists and the weighted draw.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/CardAction.h"
#include "game/core/CardType.h"
#include "game/rules/table/CardPlace.h"

namespace ember {
class Body;
class Camera;
class Node;
class RectNode;
}  // namespace ember

namespace emberdeck {

class Card;
struct BaseCfg;
struct CardAmount;

class CardLogic : public CardPlace {
public:
    // ---- kinds ----
    static CardType GetCardType(int cardId) { return CardTypeOfId(cardId); }
    static bool IsBetween(int cardId, int from, int to) { return from <= cardId && cardId <= to; }
    // srcId itself, or a random idea card id when srcId is the random-idea marker.
    static int IsIdeaID(int srcId);
    static bool IsBloodPersonCard(const Card* card);
    // The flight of a new card from centerPos to targetPos (0.5 s); call runs when it lands.
    static void PlayNewCardAnimation(Card* card, ember::Vec3 centerPos, ember::Vec3 targetPos,
                                     std::function<void()> call, bool isFromStart);

    // ---- stack queries ----
    static Card* GetRootCard(Card* curCard);
    static Card* GetLastChildCard(Card* rootCard);
    static bool IsSingleCard(const Card* card);
    static bool IsGroup(const Card* rootCard, CardType group);
    static bool IsSameIdCard(const Card* rootCard, int cardId, int& cardAmount);
    static bool IsSameIdGroups(const Card* clickGroup, const Card* testGroup);
    static bool IsFoodGroup(const Card* rootCard);
    static bool IsGroupCardCanSell(const Card* groupCard);

    // ---- structure changes ----
    static void SetNoParentNoGroup(Card* card);
    static void SetCardAlone(Card* card);
    static void JustBreakGroup(Card* groupCard);
    // Consumes a stack; without isClearPersion the persons are left lone where they lie.
    static void ClearGroupCards(Card* rootCard, bool isClearPersion);
    // The boxes (ChangeCardColliderSize, ResetCardColliderSize) and the table region
    // (LimitCardPos, ClampIntoRegion, RandomCardPos) are CardPlace's.

    // ---- dragging ----
    // Ray from the camera through the pointer against one layer; the hit point in hitPos.
    static bool GetClickConstPlaneInfo(const std::string& layerName, const ember::Camera* cam,
                                       ember::Vec3& hitPos);
    static bool RectTransContains(const ember::RectNode* container, const ember::RectNode* testRt);
    // Whether the two rectangles share any part.
    static bool RectTransOverlaps(const ember::RectNode* a, const ember::RectNode* b);

    // ---- stack rules ----
    // Matches rootCard's stack (card is the one just laid on it, or the root itself)
    // and starts what it makes, after stopping what the stack did before.
    static void DoCardStackAction(Card& card, Card* rootCard);
    static CardAction DoActionWhenStacked(Card* stackCard, std::shared_ptr<const BaseCfg>& outCfg);
    static void GetStackCardAmountList(const Card* stackCard,
                                       std::vector<CardAmount>& cardAmountList);
    static void GetStackCardAmountList(const Card* clickCard, const Card* testCard,
                                       std::vector<CardAmount>& cardAmountList);
    static void AddACardToCardAmountList(int cardId, std::vector<CardAmount>& cardAmountList);
    static bool IsSameCardAmountList(const std::vector<CardAmount>& fromList,
                                     const std::vector<CardAmount>& toList);
    static int GetStackCardPersonAmount(const Card* stackCard,
                                        std::vector<CardAmount>& borrowAmountList);
    static int GetWillStackGroupPersonAmount(const Card* clickCard, const Card* testCard,
                                             std::vector<CardAmount>& borrowAmountList);
    static bool IsManLowMadeGroup(const Card* stackCard, int& groupCardId);
    // A weighted draw; the random-idea marker becomes a random idea card. A pool with
    // no positive weight logs "RandomCardFromSeedList Error" and gives 0.
    // A stack's cards from the top down to its root, held as Refs so that clearing
    // them one by one may destroy cards the walk has yet to reach.
    static std::vector<ember::Ref<Card>> TopDown(Card* rootCard);
    static int RandomCardFromSeedList(const std::vector<CardAmount>& cardsList);
    // The same draw, saying when it drew nothing: the 0 of a failed draw would
    // otherwise be made into a dead person card nobody died for.
    static std::optional<int> TryRandomCardFromSeedList(const std::vector<CardAmount>& cardsList);
};

}  // namespace emberdeck
