// Picking a card up with everything on it, dragging it, and letting it go; what
// the drop means (an outlined stack, a fight, the top row, the bare table) is
// CardDrop's.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/config/CfgMgr.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/economy/SellCardsLogic.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardHold.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/DropRules.h"
#include "game/rules/table/HeldCardInfo.h"
#include "game/rules/table/ProductionRules.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

namespace {

void PlaySound(AudioIndex index) {
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->Play(index);
}

// The sounds of a card by its kind: taken up, and put down on nothing.
struct CardSounds {
    AudioIndex down;
    AudioIndex empty;
};

CardSounds SoundsOf(CardType type) {
    switch (type) {
        case CardType::Person:
            return {AudioIndex::PersonCardDown, AudioIndex::PersonCardEmpty};
        case CardType::Buildings:
        case CardType::BaseRes:
            return {AudioIndex::BaseResBuildDown, AudioIndex::BaseResBuildEmpty};
        case CardType::Idea:
            return {AudioIndex::IdeaCardDown, AudioIndex::IdeaCardEmpty};
        default:
            return {AudioIndex::OtherCardDown, AudioIndex::OtherCardEmpty};
    }
}

float RealNow() {
    return static_cast<float>(ember::Engine::Ins->clock.RealTime());
}

// Keeps x and y and puts the card at the dragging height, in world units; RecoverPhysicsBox sets z
// back to 0.
ember::Vec3 Lifted(ember::Vec3 p) {
    return {p.x, p.y, GameConst::clickZ * GameConst::uiRootScale};
}

}  // namespace

// Asked again during the drag and at the release, not only at the press, because a fight can begin
// while the card is held. An enemy that has been destroyed reads as none and no longer holds the
// card.
bool Card::IsDisableMove() const {
    if (TypeOf(this) == CardType::Monster || Id() == SpecialCardId::MonsterDoor)
        return true;
    for (auto& e : enemyList)
        if (e)
            return true;
    return doingAction == CardAction::PersonAttackAnimal ||
           doingAction == CardAction::AnimalHitByPerson;
}

void Card::AddWillStackRootCardList(Card* rootCard) {
    willStackRootCardList.emplace_back(rootCard);
}

void Card::ClearWillStackRootCardList() {
    willStackRootCardList.clear();
}

// The two directions differ: showing lights only the stack's top card, while hiding puts out this
// card and all its children, since the top may have changed in between. Hiding therefore has to be
// called on the root, which holds the list.
void Card::ShowOutLine(bool isShow) {
    if (isShow) {
        Card* top = CardLogic::GetLastChildCard(CardLogic::GetRootCard(this));
        if (top && top->outLineObj)
            top->outLineObj->SetActive(true);
        return;
    }
    if (outLineObj)
        outLineObj->SetActive(false);
    for (auto& c : childCardsList)
        if (c && c->outLineObj)
            c->outLineObj->SetActive(false);
}

// Only recolours the rim of the stack's top card; whether the outline is visible at all is up to
// ShowOutLine.
void Card::ShowLandingMark(bool isShow) {
    // The stack the cards would join now glows green and thicker than the amber
    // outlines of the other stacks they could join.
    static const ember::Color kLandingRim = ember::Color::FromHex("#6EE37A");
    static const ember::Color kLandingFill = ember::Color::FromHex("#6EE37A55");
    constexpr float kLandingWidth = 11;
    Card* top = CardLogic::GetLastChildCard(CardLogic::GetRootCard(this));
    if (!top || !top->outLineObj)
        return;
    auto* rim = dynamic_cast<ember::Image*>(top->outLineObj->FindChild("Rim"));
    if (!rim)
        return;
    // The plain look is taken once, before the first recolouring; reading it later could store the
    // green as the look to go back to. It is kept on the top card, whose rim it is.
    if (!top->plainRimKnown_) {
        top->plainRim_ = {rim->color, rim->outlineColor, rim->outlineWidth};
        top->plainRimKnown_ = true;
    }
    if (isShow) {
        rim->color = kLandingFill;
        rim->outlineColor = kLandingRim;
        rim->outlineWidth = kLandingWidth;
    } else {
        rim->color = top->plainRim_.fill;
        rim->outlineColor = top->plainRim_.edge;
        rim->outlineWidth = top->plainRim_.width;
    }
}

// Runs for every drag event, so an unchanged target returns at once. The old mark is taken off
// before the new one is set, and at most one stack carries it.
void Card::MoveLandingMark(Card* target) {
    if (landingMark.Get() == target)
        return;
    if (Card* old = landingMark.Get())
        old->ShowLandingMark(false);
    landingMark = target;
    if (target)
        target->ShowLandingMark(true);
}

void Card::HideAllLineBorder() {
    // The mark goes first, so the rim has its plain look again before the outline is switched off.
    // The list itself is kept, because OnPointerUp still needs it to find the stack to join.
    MoveLandingMark(nullptr);
    for (auto& ref : willStackRootCardList) {
        if (!ref) {
            ember::Log::Error("异常: an outlined stack of card " + std::to_string(Id()) +
                              " is gone (hiding the outlines)");
            continue;
        }
        ref->ShowOutLine(false);
    }
}

void Card::PlayClickDownAudio() {
    PlaySound(SoundsOf(TypeOf(this)).down);
}

void Card::PlayCardUpEmptyAudio() {
    PlaySound(SoundsOf(TypeOf(this)).empty);
}

void Card::DoCardStackAction(Card* rootCard) {
    CardLogic::DoCardStackAction(*this, rootCard);
}

void Card::StopClickDownRootAction() {
    Card* src = clickDownGroupCard.Get();
    // The market keeps selling what is left on it.
    if (!src || src->Id() == SpecialCardId::Market)
        return;
    if (ProductionRules::Ins)
        ProductionRules::Ins->StopRootAction(src);
    src->isSelfPause = false;
}

void Card::BreakAnimalFromHouse() {
    if (childCardsList.empty()) {
        if (TypeOf(this) == CardType::Animal && ProductionRules::Ins)
            ProductionRules::Ins->ResetAnimalAutoState(this);
    } else if (CardLogic::IsGroup(this, CardType::Animal)) {
        // Animals never stay piled on each other.
        LimitGroupCardPos();
        CardLogic::JustBreakGroup(this);
    }
    Card* src = clickDownGroupCard.Get();
    if (src && TypeOf(src) == CardType::Animal && CardLogic::IsSingleCard(src) &&
        ProductionRules::Ins)
        ProductionRules::Ins->ResetAnimalAutoState(src);
}

// ---------------------------------------------------------------------------
// Pointer handlers
// ---------------------------------------------------------------------------

void Card::OnPointerDown(const ember::PointerEvent&) {
    CardHold* hold = CardHold::Ins;
    StackSceneMgr* scene = StackSceneMgr::Ins;
    if (!hold || !scene || IsDestroyed())
        return;
    pressTaken_ = false;
    const float now = RealNow();
    if (hold->isSelectingCard || !(now - hold->lastClickCardTime > GameConst::ClickCardSpaceTime))
        return;
    hold->lastClickCardTime = now;
    clickDownGroupCard.Reset();
    if (IsDisableMove())
        return;

    if (TypeOf(this) == CardType::Animal && ProductionRules::Ins)
        ProductionRules::Ins->StopAnimalJump(*this);
    pressTaken_ = true;
    isMoving = true;
    hold->isSelectingCard = true;
    PlayClickDownAudio();
    if (Card* root = groupCard.Get())
        clickDownGroupCard = root;
    if (cfg && HeldCardInfo::Ins)
        HeldCardInfo::Ins->Show(*cfg);
    CutToGroupCard();
    SetCurGroupCardsAtFront(this);
    DisablePhysicsBox();

    ember::Vec3 hit;
    if (CardLogic::GetClickConstPlaneInfo("ConstPlane", nullptr, hit)) {
        beginMovePos = hit;
        beginDownCardPos = Position();
        SetPosition(Lifted(Position()));
    }
    // Only this press's outlines count: a release on the top row (a sale, a bag)
    // leaves the last press's list behind, and a stale shop in it sold to a gold
    // box that could no longer pay.
    ClearWillStackRootCardList();
    scene->FindCanStackCardsGroup(this);
    if (Card* src = clickDownGroupCard.Get())
        src->isSelfPause = true;
    SetGroupScale(GameConst::cardDownSize);
}

void Card::OnDrag(const ember::PointerEvent&) {
    // Follows the pointer, then shows where a release would go: either the landing mark on the
    // table or the highlights of the top row. Each branch puts out the other's, so they are not
    // lit together. The position is set first because both tests read it.
    CardHold* hold = CardHold::Ins;
    if (!hold || !hold->isSelectingCard || !pressTaken_ || IsDisableMove())
        return;
    ember::Vec3 hit;
    if (CardLogic::GetClickConstPlaneInfo("ConstPlane", nullptr, hit))
        SetPosition(Lifted(hit - beginMovePos + beginDownCardPos));

    SellCardsLogic* sell = SellCardsLogic::Ins;
    GoldBoxLogic* goldBox = GoldBoxLogic::Ins;
    if (!IsOverTopRowButton()) {
        StopHudHighlights();
        MoveLandingMark(LandingTarget());
        return;
    }
    MoveLandingMark(nullptr);  // over the top row the cards go to its button
    if (sell) {
        if (sell->IsCardGroupCanSell(this)) {
            sell->EnableAnimator();
            sell->ShowSalePreview(SellCardsLogic::StackPrice(this));
        } else {
            sell->DisableAnimator();
        }
    }
    // Filled in by the call below and used only when that call returns true.
    int bagIndex = -1;
    if (goldBox && goldBox->IsCanUseGoldBoxBuyCardBag(this, bagIndex))
        goldBox->EnableCardBagAnimator(bagIndex);
    else if (goldBox)
        goldBox->DisableAllAnimators();
}

bool Card::IsOverTopRowButton() const {
    // The height test is cheap and ends most of the table's cases before any button is looked at.
    // Beyond it the small region counts, not the whole card, and a hidden button is passed over.
    if (Position().y < GameConst::cardBagNearY || !smallRegionTrans)
        return false;
    auto over = [this](const ember::RectNode* button) {
        return button && button->ActiveInHierarchy() &&
               CardLogic::RectTransOverlaps(button, smallRegionTrans);
    };
    if (SellCardsLogic::Ins && over(SellCardsLogic::Ins->sellBtnTrans))
        return true;
    if (StackSceneMgr::Ins)
        for (const CardBagItem* item : StackSceneMgr::Ins->cardBagItems)
            if (over(item))
                return true;
    return false;
}

void Card::StopHudHighlights() {
    if (SellCardsLogic::Ins)
        SellCardsLogic::Ins->DisableAnimator();
    if (GoldBoxLogic::Ins)
        GoldBoxLogic::Ins->DisableAllAnimators();
}

void Card::OnPointerUp(const ember::PointerEvent&) {
    CardHold* hold = CardHold::Ins;
    if (!hold || IsDestroyed())
        return;
    StopHudHighlights();
    const bool wasTaken = pressTaken_;
    pressTaken_ = false;
    isMoving = false;
    hold->isSelectingCard = false;
    hold->lastClickCardTime = RealNow();
    SetGroupScale(1);
    if (HeldCardInfo::Ins)
        HeldCardInfo::Ins->Hide();

    // A press that picked nothing up drops nothing either.
    if (!wasTaken || groupCard) {
        clickDownGroupCard.Reset();
        return;
    }
    // Picked up and caught in a fight while held (a monster seized it as it slid
    // out of its stack): it drops nothing, but the drag still ends, or the
    // outlines would stay lit and the stack it came from paused for good.
    if (IsDisableMove()) {
        HideAllLineBorder();
        ClearWillStackRootCardList();
        RecoverPhysicsBox();
        if (HasEnemy())
            JustSetKinematic();
        StopClickDownRootAction();
        clickDownGroupCard.Reset();
        return;
    }
    HideAllLineBorder();
    RecoverPhysicsBox();

    // What the drop means is the drop's own (CardDrop); with none the cards lie
    // where they were let go.
    if (DropRules::Ins) {
        if (DropRules::Ins->Drop(*this))
            return;
    } else {
        StopClickDownRootAction();
        CardLogic::LimitCardPos(this);
    }
    if (IsDestroyed())
        return;

    ClearWillStackRootCardList();
    SetCurGroupCardsAtFront(this);
    if (CardLogic::IsSingleCard(this) && TypeOf(this) == CardType::Food) {
        // Food lying alone is never busy: it must stay free to be eaten.
        if (ProductionRules::Ins)
            ProductionRules::Ins->StopRootAction(this);
        isSelfPause = false;
        doingAction = CardAction::Idle;
        if (cardsRoot && Parent() != cardsRoot)
            SetParent(cardsRoot, true);
        SetLocalScale(GameConst::cardInitScale);
    }
}

// ---------------------------------------------------------------------------
// The drop
// ---------------------------------------------------------------------------

Card* Card::LandingTarget() {
    // Goes through the cards in the same order as MyCollisions and takes the first outlined one.
    // Fights are not looked at, so a hunt or a monster met earlier in that order can still take
    // the drop.
    for (auto& ref : CardsUnderHeldStack()) {
        Card* o = ref.Get();
        if (o && std::find(willStackRootCardList.begin(), willStackRootCardList.end(), ref) !=
                     willStackRootCardList.end())
            return o;
    }
    return nullptr;
}

std::vector<ember::Ref<Card>> Card::CardsUnderHeldStack() {
    ember::Engine& e = *ember::Engine::Ins;
    ember::Vec3 center = Position();
    // Without a collider a box of 1 by 1 local units around the card's position stands in.
    ember::Vec3 size{1, 1, 1};
    if (cardCollider) {
        center = TransformPoint(cardCollider->BoxCenter());
        size = cardCollider->BoxSize();
    }
    const ember::Vec3 s = LocalScale();
    // Half sizes in world units: a box 200 wide at local scale 1 and a UI root scale of 0.01 gives
    // 200 * 0.01 / 2 = 1. The multiplication assumes nothing else scales the card between it and
    // the UI root.
    const ember::Vec2 half{GameConst::uiRootScale * s.x * size.x / 2,
                           GameConst::uiRootScale * s.y * size.y / 2};
    std::vector<ember::Body*> found =
        e.physics.OverlapBox({center.x, center.y}, half, ember::LayerBit("Card"));
    std::vector<ember::Ref<Card>> under;
    // Bodies that do not belong to a card are dropped by the cast, and the held card's own body by
    // the comparison with this.
    for (ember::Body* b : found)
        if (auto* o = dynamic_cast<Card*>(b->Owner()); o && o != this)
            under.emplace_back(o);
    return under;
}

}  // namespace emberdeck
