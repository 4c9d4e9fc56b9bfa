// The table manager (see StackSceneMgr.h).
#include "game/rules/table/StackSceneMgr.h"
#include "game/kit/CardLooks.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/kit/UIFixMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardMesh.h"
#include "game/rules/table/CardThrowPos.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck {

// Builds the fixed objects of the table, brings new cards onto it and steps the live ones each
// frame. A new card first gets a landing point, either on top of a nearby stack of its own id or a
// random throw slot, then flies there and joins the stack only when it lands. The cards themselves
// live in CardLifeLogic's list; this class walks that list and shares its recipe index and leave
// speed through static pointers, which the destructor takes back.
StackSceneMgr* StackSceneMgr::Ins = nullptr;

namespace {

constexpr float kPlaneHalfSize = 50.0f;  // the drag plane reaches well past the screen

}  // namespace

StackSceneMgr::StackSceneMgr(ember::Engine& engine, ember::Node* stackSceneRoot) : engine_(engine) {
    Ins = this;
    RecipeIndex::Ins = &recipeIndex;
    // CardMesh gets the address, not a copy, so a later change to cardLeaveSpeed reaches it; the
    // pointer must not outlive this object.
    CardMesh::leaveSpeed = &cardLeaveSpeed;
    BuildTable(stackSceneRoot);
    LoadLooks();
    EventClass::OnFinishLoadCfgs.Add([this] { recipeIndex.Invalidate(); });
}

StackSceneMgr::~StackSceneMgr() {
    // Each static is cleared only while it still points here, so a table made since then keeps its
    // own.
    if (CardMesh::leaveSpeed == &cardLeaveSpeed)
        CardMesh::leaveSpeed = nullptr;
    if (RecipeIndex::Ins == &recipeIndex)
        RecipeIndex::Ins = nullptr;
    if (Ins == this)
        Ins = nullptr;
}

// The borders are made in the order left, bottom, right, top, and PlaceBorders relies on those
// indices.
void StackSceneMgr::BuildTable(ember::Node* stackSceneRoot) {
    cardsRoot = stackSceneRoot->AddChild<ember::Canvas>("CardsRoot", ember::CanvasMode::World);
    cardsRoot->SetLocalScale({GameConst::uiRootScale, GameConst::uiRootScale, 1});
    tempNode = stackSceneRoot->AddChild<ember::Node>("TempNode");

    constPlane = stackSceneRoot->AddChild<ember::Node>("ConstPlane");
    ember::Body* plane = engine_.physics.CreateBody(constPlane, "ConstPlane");
    plane->SetBox({}, {2 * kPlaneHalfSize, 2 * kPlaneHalfSize, 1});
    plane->SetTrigger(true);  // only rays meet the plane

    for (int side = 1; side <= 4; ++side) {
        auto* border = stackSceneRoot->AddChild<ember::Node>("Border" + std::to_string(side));
        ember::Body* body = engine_.physics.CreateBody(border, "Border");
        auto mesh = std::make_unique<CardMesh>(body);
        mesh->isBorder = true;
        // The type is read from the node's name, so the names Border1 to Border4 are more than
        // labels.
        mesh->borderType = CardMesh::BorderTypeOfName(border->Name());
        borderMeshes_.push_back(std::move(mesh));
        borders.push_back(border);
    }
    PlaceBorders();
    // Indices 0 and 2 are the left and right borders. They are handed over after PlaceBorders, so
    // the screen fitting starts from their 16:9 places.
    if (UIFixMgr::Ins)
        UIFixMgr::Ins->TakeTableBorders(borders[0], borders[2], kBorderThickness);
}

void StackSceneMgr::PlaceBorders() {
    // The borders lie just outside the table as a 16:9 screen shows it, so a card
    // hanging over the screen's edge (the region lets its centre reach the bottom
    // edge) is nudged back. The screen fitting moves the side ones on wider screens.
    const float halfH = kTableHalfHeight;
    // 2.53 * 16 / 9 is about 4.5, so with a thickness of 1 the left border is centred about 5 left
    // of the camera and its inner face lies on the view's edge. Each border is longer than its
    // edge by one thickness at both ends, which closes the corners.
    const float halfW = halfH * 16.0f / 9.0f;
    const ember::Vec3 cam = engine_.camera.position;
    const float t = kBorderThickness;
    struct Place {
        ember::Vec3 pos;
        ember::Vec3 size;
    } places[4] = {
        {{cam.x - halfW - t / 2, cam.y, 0}, {t, 2 * halfH + 2 * t, 1}},
        {{cam.x, cam.y - halfH - t / 2, 0}, {2 * halfW + 2 * t, t, 1}},
        {{cam.x + halfW + t / 2, cam.y, 0}, {t, 2 * halfH + 2 * t, 1}},
        {{cam.x, cam.y + halfH + t / 2, 0}, {2 * halfW + 2 * t, t, 1}},
    };
    for (int i = 0; i < 4 && i < static_cast<int>(borders.size()); ++i) {
        borders[i]->SetPosition(places[i].pos);
        borderMeshes_[i]->body->SetBox({}, places[i].size);
    }
}

void StackSceneMgr::LoadLooks() {
    cardLookCfgs = CardLooks::Kinds();
    specialCardLookCfgs = CardLooks::Specials();
}

// The result points into one of the look lists, so it holds only while that list is unchanged. It
// is null, with an error logged, when the card has no look, and callers must check for that.
const SpecialLookInfo* StackSceneMgr::LookOf(const CardCfg& cfg) const {
    if (cfg.cardType == CardType::Special) {
        if (cfg.id >= 0 && cfg.id < static_cast<int>(specialCardLookCfgs.size()))
            return &specialCardLookCfgs[cfg.id];
        ember::Log::Error("异常: special card " + std::to_string(cfg.id) +
                          " has no look (the card's face)");
        return nullptr;
    }
    for (const CardLookInfo& look : cardLookCfgs)
        if (look.borderType == cfg.cardType)
            return &look;
    ember::Log::Error("异常: card " + std::to_string(cfg.id) + " of type " +
                      std::to_string(static_cast<int>(cfg.cardType)) +
                      " has no look (the card's face)");
    return nullptr;
}

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

void StackSceneMgr::CreateGroupCardsFromLocalData() {
    GameDataMgr* data = GameDataMgr::Ins;
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!data || !life)
        return;
    // A copy: rebuilding a stack may start work that saves the table.
    const std::vector<CardGroup> stacks = data->localCardsData.groupsCardDataList;
    for (const CardGroup& g : stacks)
        life->CreateCardGroupByData(g.cardsData, true);
}

void StackSceneMgr::ClearTemp() {
    // The children are copied first, so destroying them cannot disturb the walk.
    std::vector<ember::Node*> cards(cardsRoot->Children().begin(), cardsRoot->Children().end());
    for (ember::Node* n : cards)
        engine_.world.Destroy(n);
}

// ---------------------------------------------------------------------------
// New cards
// ---------------------------------------------------------------------------

void StackSceneMgr::CreateANewCard(ember::Vec3 oriPos, int cardId, const CardData* cardData) {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!life)
        return;
    Card* found = nullptr;
    // The landing point is sought before the card is made, so the search cannot pick the new card
    // as its own stack.
    const ember::Vec3 target = GetSameIdGroupPos(oriPos, cardId, found);
    Card* card = life->New(oriPos, cardId, cardData, false);
    if (!card)
        return;
    // Both cards are held by Ref across the flight, since either may be destroyed before the
    // landing callback runs.
    ember::Ref<Card> stack(found);
    if (found)
        card->DisablePhysicsBox();
    ember::Ref<Card> self(card);
    CardLogic::PlayNewCardAnimation(
        card, oriPos, target,
        [self, stack, wantedStack = found != nullptr, this] {
            Card* c = self.Get();
            Card* root = stack.Get();
            if (!c || !wantedStack)
                return;
            // The stack it flew to may be gone or taken up meanwhile: it then lies alone.
            if (!root || root->groupCard)
                return;
            // Picked up in its flight, the card lies where the player puts it; dropped
            // on a stack, it is in that stack already and must not be added again.
            if (c->isMoving || c->groupCard || c == root)
                return;
            c->DisablePhysicsBox();
            // Read before the card is appended, or the card could come back as its own parent.
            // With a root A carrying B, the new card gets B as parentCard and A as groupCard.
            Card* last = CardLogic::GetLastChildCard(root);
            c->parentCard = last;
            c->groupCard = root;
            root->childCardsList.emplace_back(c);
            // The root's collider covers the whole stack, so it is resized with the count that
            // already includes the new card.
            CardLogic::ChangeCardColliderSize(root->cardCollider,
                                              static_cast<int>(root->childCardsList.size()));
            // Worked out anew from the top card, because the stack may have moved since the
            // flight's target was chosen.
            c->SetPosition(last->TransformPoint({0, GameConst::offsetY, 0}));
            if (c->Parent() != cardsRoot)
                c->SetParent(cardsRoot, true);
            c->SetLocalRotation({});
            // Comes after the reparenting, so the card ends up last among the children of
            // cardsRoot, behind none of its stack.
            c->SetAsLastSibling();
        },
        false);
}

void StackSceneMgr::CreateANewCard2(ember::Vec3 oriPos, int cardId, const CardData* cardData,
                                    ember::Vec3 targetPos, std::vector<Card*>& tmpCardsList) {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!life)
        return;
    Card* card = life->New(oriPos, cardId, cardData, false);
    if (!card)
        return;
    // The caller chose the target and collects the card here; unlike CreateANewCard, landing joins
    // it to no stack.
    tmpCardsList.push_back(card);
    CardLogic::PlayNewCardAnimation(card, oriPos, targetPos, nullptr, false);
}

// Writes groupCard only when a stack is found, so the caller must pass it in as null to tell the
// two outcomes apart.
ember::Vec3 StackSceneMgr::GetSameIdGroupPos(ember::Vec3 oriPos, int cardId, Card*& groupCard) {
    auto cfg = CfgMgr::Instance ? CfgMgr::Instance->Get<CardCfg>(CfgType::Card, cardId) : nullptr;
    if (!cfg || !cfg->IsCanStack)
        return CardThrowPos::GetANewCardRandomThrowPos(oriPos);
    if (CardLifeLogic* life = CardLifeLogic::Ins) {
        for (Card* c : life->cardsList) {
            // A card with a groupCard lies on another's stack; only roots and lone cards can be
            // the target.
            if (c->groupCard)
                continue;
            const ember::Vec3 p = c->Position();
            const float dx = p.x - oriPos.x, dy = p.y - oriPos.y;
            int amount = 0;
            // The distance is strictly below cardNearDistance: at 2.5, an offset of 1.5 by 2 is
            // exactly 2.5 and does not count. The first match in list order wins, even if a nearer
            // stack follows.
            if (std::sqrt(dx * dx + dy * dy) < cardNearDistance &&
                CardLogic::IsSameIdCard(c, cardId, amount)) {
                groupCard = c;
                Card* last = CardLogic::GetLastChildCard(c);
                // The point one offsetY from the top card, in that card's own space, so its scale
                // and rotation are taken into account. tempNode only carries the value.
                tempNode->SetPosition(last->TransformPoint({0, GameConst::offsetY, 0}));
                return tempNode->Position();
            }
        }
    }
    return CardThrowPos::GetANewCardRandomThrowPos(oriPos);
}

// ---------------------------------------------------------------------------
// Stacks and dragging
// ---------------------------------------------------------------------------

void StackSceneMgr::ClearCardsExceptMaker(Card* rootCard, int makerId) {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!rootCard || !life)
        return;
    // The walk goes over Refs and skips the empty ones, since handling one card may destroy
    // another. Every card with the maker's id is set alone, not just the first.
    for (auto& ref : CardLogic::TopDown(rootCard)) {
        Card* c = ref.Get();
        if (!c)
            continue;
        if (c->Id() == makerId)
            CardLogic::SetCardAlone(c);
        else
            life->DestroyACardSelf(c);
    }
}

void StackSceneMgr::UpdateCards(float deltaTime) {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!life || !cardsRoot->ActiveInHierarchy())
        return;
    Card::CanvasFrame frame;
    // Origin and scale describe the canvas fully only if neither it nor any ancestor is rotated.
    // Otherwise, or with a zero scale on some axis, the frame keeps its default canvas, origin and
    // scale.
    bool flat = true;
    for (const ember::Node* n = cardsRoot; n; n = n->Parent())
        flat &= n->LocalRotation() == ember::Vec3{};
    const ember::Vec3 scale = cardsRoot->LossyScale();
    if (flat && scale.x != 0 && scale.y != 0 && scale.z != 0) {
        frame.canvas = cardsRoot;
        frame.origin = cardsRoot->Position();
        frame.scale = scale;
    }
    frame.eating = isEatingFood;
    frame.followSpeed = cardFollowParentSpeed;
    // When the table's edges moved (the window was resized) every card looks again.
    const ember::Vec2 region{GameConst::gameRegionLeftX, GameConst::gameRegionRightX};
    // So does every card when eating starts or ends (stacked cards stop following then).
    const bool wake = region.x != steppedRegion_.x || region.y != steppedRegion_.y ||
                      isEatingFood != steppedEating_;
    // Stored after the comparison, so a change wakes the cards for one step only. While the table
    // is hidden the early return skips this, and the change is noticed on the first step once it
    // is shown again.
    steppedRegion_ = region;
    steppedEating_ = isEatingFood;
    // Steps neither make nor destroy cards, so the list holds still meanwhile.
    for (Card* c : life->cardsList)
        if (c->ActiveSelf())
            c->Step(deltaTime, frame, wake);
}

}  // namespace emberdeck
