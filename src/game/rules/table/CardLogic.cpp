// Card kinds, stack queries and structure changes, the table region, the flight
// of a new card and the pointer ray (see CardLogic.h). The stack rules are in
// CardStackRules.cpp.
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectNode.h"
#include "game/config/CfgMgr.h"
#include "game/core/ConstID.h"
#include "game/core/GameConst.h"
#include "game/kit/ViewSettings.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/ProductionRules.h"

namespace emberdeck {

// Ids other than the marker pass through unchanged, so callers can run a drawn id through here
// without testing it first. With no idea list loaded the marker itself comes back, after the log
// entry.
int CardLogic::IsIdeaID(int srcId) {
    if (srcId != ConstID::Idea)
        return srcId;
    const CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg || cfg->ideaCardIdList.empty()) {
        ember::Log::Error("异常: no idea card to draw for the id " + std::to_string(srcId) +
                          " (the weighted draw)");
        return srcId;
    }
    // The emptiness check above guarantees at least one entry here, so the drawn index has
    // something to point at.
    const auto& ids = cfg->ideaCardIdList;
    return ids[ember::Engine::Ins->random.Range(0, static_cast<int>(ids.size()))];
}

// A person still being moved does not count, even with blood left; a null card gives false before
// anything is read from it.
bool CardLogic::IsBloodPersonCard(const Card* card) {
    return card && TypeOf(card) == CardType::Person && !card->isMoving && card->blood > 0;
}

namespace {
constexpr float kFlipHalf = 0.14f;  // seconds for each half of a thrown card's flip
}  // namespace

// Three tweens run side by side: the move in two legs of 0.25 s, the flip in two halves of 0.14 s,
// and the growth over 0.25 s. The move is the longest, so its end is what lands the card. The card
// starts from where it already is; centerPos serves to find the midpoint, so the path is straight
// and even when the card starts at centerPos.
void CardLogic::PlayNewCardAnimation(Card* card, ember::Vec3 centerPos, ember::Vec3 targetPos,
                                     std::function<void()> call, bool isFromStart) {
    if (!card)
        return;
    ember::TweenManager& tweens = ember::Engine::Ins->tweens;
    card->DisablePhysicsBox();
    // Read before any tween touches the scale, so the growth can be undone exactly.
    const ember::Vec3 startScale = card->LocalScale();
    const ember::Vec3 mid = (centerPos + targetPos) * 0.5f;
    // The callbacks hold a Ref instead of the raw pointer, because the card may be destroyed
    // during the flight; each then finds none and does nothing.
    ember::Ref<Card> ref(card);

    // Undoes what the flight changed, then runs call last, so the caller sees the card with its
    // box back, face up and at its table scale. If the card is gone, call does not run either.
    auto land = [ref, call = std::move(call)] {
        Card* c = ref.Get();
        if (!c)
            return;
        c->RecoverPhysicsBox();
        c->ShowCardUI();
        c->SetLocalRotation({});
        c->SetLocalScale(GameConst::cardInitScale);
        if (call)
            call();
    };
    if (ViewSettings::LessMotion()) {
        // No flight: the card is at its place, face up, within the frame.
        card->SetLocalRotation({});
        card->ShowCardUI();
        // Even with no time to fill, the move goes through the tween, so land still restores the
        // box and runs call. land is moved away here, which is one more reason to return at once.
        tweens.Move(card, targetPos, 0).OnComplete(std::move(land));
        return;
    }
    tweens.Sequence(card)
        .Append(tweens.Move(card, mid, 0.25f).SetEase(ember::Ease::Linear))
        .Append(tweens.Move(card, targetPos, 0.25f).SetEase(ember::Ease::Linear))
        .OnComplete(std::move(land));
    // A short flip on the way: the back turns edge-on, the face comes round the other side.
    tweens.Sequence(card)
        .Append(tweens.LocalRotate(card, {0, -90, 0}, kFlipHalf).SetEase(ember::Ease::OutQuad))
        .AppendCallback([ref] {
            // At -90 degrees the card is edge-on, so showing the face and jumping to +90 cannot be
            // seen; the second half then turns on in the same direction to 0.
            if (Card* c = ref.Get()) {
                c->ShowCardUI();
                c->SetLocalRotation({0, 90, 0});
            }
        })
        .Append(tweens.LocalRotate(card, {0, 0, 0}, kFlipHalf).SetEase(ember::Ease::OutQuad))
        .OnComplete([ref] {
            if (Card* c = ref.Get())
                c->SetLocalRotation({});
        });
    // A scale of 1 grows to 1.25 from the start and to 1.1 otherwise, then drops straight back to
    // startScale halfway through the flight.
    const float grow = isFromStart ? 1.25f : 1.1f;
    tweens.Scale(card, startScale * grow, 0.25f)
        .SetEase(ember::Ease::InOutCirc)
        .OnComplete([ref, startScale] {
            if (Card* c = ref.Get()) {
                c->ShowCardUI();
                c->SetLocalRotation({});
                c->SetLocalScale(startScale);
            }
        });
}

// ---------------------------------------------------------------------------
// Stack queries
// ---------------------------------------------------------------------------

Card* CardLogic::GetRootCard(Card* curCard) {
    // A stacked card points to its root through groupCard; a root or a lone card has none there
    // and is its own root.
    if (!curCard)
        return nullptr;
    Card* root = curCard->groupCard.Get();
    return root ? root : curCard;
}

// childCardsList runs from the bottom up, so the walk goes from the end and skips entries whose
// card is gone. With no live child the root is the top card.
Card* CardLogic::GetLastChildCard(Card* rootCard) {
    if (!rootCard)
        return nullptr;
    auto& list = rootCard->childCardsList;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it)
            return it->Get();
    return rootCard;
}

// The child list must be empty as a list: a leftover entry whose card is gone still makes this
// false.
bool CardLogic::IsSingleCard(const Card* card) {
    return card && !card->groupCard && !card->parentCard && card->childCardsList.empty();
}

// Pass the root: a card from the middle of a stack would be judged by its own child list alone. A
// lone card passes on its own kind.
bool CardLogic::IsGroup(const Card* rootCard, CardType group) {
    if (!rootCard || TypeOf(rootCard) != group)
        return false;
    for (auto& c : rootCard->childCardsList)
        if (c && TypeOf(c.Get()) != group)
            return false;
    return true;
}

// On success cardAmount is the children plus the root, so a root with 3 children gives 4; on
// failure it stays 0.
bool CardLogic::IsSameIdCard(const Card* rootCard, int cardId, int& cardAmount) {
    cardAmount = 0;
    if (!rootCard || rootCard->Id() != cardId)
        return false;
    for (auto& c : rootCard->childCardsList)
        if (c && c->Id() != cardId)
            return false;
    cardAmount = static_cast<int>(rootCard->childCardsList.size()) + 1;
    return true;
}

bool CardLogic::IsSameIdGroups(const Card* clickGroup, const Card* testGroup) {
    if (!clickGroup || !testGroup || !clickGroup->cfg || !testGroup->cfg)
        return false;
    if (!clickGroup->cfg->IsCanStack || !testGroup->cfg->IsCanStack)
        return false;
    if (clickGroup->Id() != testGroup->Id())
        return false;
    // The amounts are not needed here, so n merely satisfies the signature and is overwritten by
    // the second call.
    int n = 0;
    return IsSameIdCard(clickGroup, clickGroup->Id(), n) &&
           IsSameIdCard(testGroup, testGroup->Id(), n);
}

bool CardLogic::IsFoodGroup(const Card* rootCard) {
    return IsGroup(rootCard, CardType::Food);
}

// A negative SellGold marks a card that cannot be sold, and one such card blocks the whole stack;
// a price of 0 still passes. The root needs its cfg, while a child without one is passed over.
bool CardLogic::IsGroupCardCanSell(const Card* groupCard) {
    if (!groupCard || !groupCard->cfg || groupCard->cfg->SellGold < 0)
        return false;
    for (auto& c : groupCard->childCardsList)
        if (c && c->cfg && c->cfg->SellGold < 0)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Structure changes
// ---------------------------------------------------------------------------

void CardLogic::SetNoParentNoGroup(Card* card) {
    // Clears the card's own links and nothing else: the old root's childCardsList still names it
    // until the caller deals with that list.
    if (!card)
        return;
    card->groupCard.Reset();
    card->parentCard.Reset();
}

// Works on this card alone. Its former children keep their links to it, so breaking a stack means
// calling this for each of its cards, as JustBreakGroup does.
void CardLogic::SetCardAlone(Card* card) {
    if (!card)
        return;
    SetNoParentNoGroup(card);
    card->childCardsList.clear();
    card->RecoverPhysicsBox();
    // A root's box has grown with its stack, so it must shrink back to the size for one card.
    ResetCardColliderSize(card->cardCollider);
    if (TypeOf(card) == CardType::Animal && ProductionRules::Ins)
        ProductionRules::Ins->ResetAnimalAutoState(card);
}

void CardLogic::JustBreakGroup(Card* groupCard) {
    if (!groupCard)
        return;
    // Walks a copy, since the closing call for the root empties the original list.
    std::vector<ember::Ref<Card>> list = groupCard->childCardsList;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it)
            SetCardAlone(it->Get());
    SetCardAlone(groupCard);
}

// Children a, b, c on root r come out as c, b, a, r. The root must not be null, and entries may be
// empty, so callers check each one.
std::vector<ember::Ref<Card>> CardLogic::TopDown(Card* rootCard) {
    std::vector<ember::Ref<Card>> cards(rootCard->childCardsList.rbegin(),
                                        rootCard->childCardsList.rend());
    cards.emplace_back(rootCard);
    return cards;
}

void CardLogic::ClearGroupCards(Card* rootCard, bool isClearPersion) {
    if (!rootCard)
        return;
    CardLifeLogic* life = CardLifeLogic::Ins;
    // The list holds its own Refs, so destroying one card cannot upset the walk; a card that went
    // along with another shows up as none and is skipped.
    for (auto& ref : CardLogic::TopDown(rootCard)) {
        Card* c = ref.Get();
        if (!c)
            continue;
        if (isClearPersion || TypeOf(c) != CardType::Person) {
            if (life)
                life->JustDestroyACard(c);
        } else {
            // The persons who worked the recipe survive it.
            SetCardAlone(c);
        }
    }
}

// ---------------------------------------------------------------------------
// Pointer
// ---------------------------------------------------------------------------

bool CardLogic::GetClickConstPlaneInfo(const std::string& layerName, const ember::Camera* cam,
                                       ember::Vec3& hitPos) {
    // hitPos is written on success alone; after a false return it keeps the caller's old value.
    // Without a camera the engine's own is used.
    ember::Engine& e = *ember::Engine::Ins;
    if (!cam)
        cam = &e.camera;
    ember::Ray ray = cam->ScreenPointToRay(e.input.PointerScreen());
    ember::Vec3 hit = ember::Physics::RayToPlane(ray, 0);
    // A hit this far off is taken as no hit, as with a ray running nearly along the plane.
    if (ember::Vec3::Distance(ray.origin, hit) > 1000)
        return false;
    // The layer just has to have something at that point. The position handed back is the one on
    // the plane, not that of the body found.
    if (e.physics.PointQuery({hit.x, hit.y}, ember::LayerBit(layerName)).empty())
        return false;
    hitPos = hit;
    return true;
}

bool CardLogic::RectTransContains(const ember::RectNode* container, const ember::RectNode* testRt) {
    if (!container || !testRt)
        return false;
    // Compares against two opposite corners, which holds for a container that is not rotated. All
    // four corners of testRt must be inside; lying exactly on the edge counts as inside.
    ember::Vec3 c[4], t[4];
    container->WorldCorners(c);
    testRt->WorldCorners(t);
    // Lower-left and upper-right corners of the container span the rectangle.
    const ember::Vec3 lo = c[0], hi = c[2];
    for (const ember::Vec3& p : t)
        if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y)
            return false;
    return true;
}

bool CardLogic::RectTransOverlaps(const ember::RectNode* a, const ember::RectNode* b) {
    if (!a || !b)
        return false;
    ember::Vec3 ca[4], cb[4];
    a->WorldCorners(ca);
    b->WorldCorners(cb);
    // They overlap when their spans meet on both axes. Touching counts: spans 0 to 10 and 10 to 20
    // meet at 10.
    return ca[0].x <= cb[2].x && cb[0].x <= ca[2].x && ca[0].y <= cb[2].y && cb[0].y <= ca[2].y;
}

}  // namespace emberdeck
