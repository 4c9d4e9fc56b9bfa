// Picking a card up with everything on it, dragging it, and letting it go (see
// CardDrag.h); what the drop means (an outlined stack, a fight, the top row, the
// bare table) is CardDrop's.
#include "game/rules/hand/CardDrag.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/economy/SellCardsLogic.h"
#include "game/rules/hand/DropRules.h"
#include "game/rules/hand/HeldCardInfo.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardHold.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/OutlineRule.h"
#include "game/rules/table/ProductionRules.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

// Turns the pointer events of one card into a held stack. OnPointerDown cuts the card from its
// stack, remembers that stack's root, pauses it and collects the roots that can be joined; OnDrag
// moves the card and checks what lies under it; OnPointerUp undoes the holding state and passes
// the cards to DropRules. taken_ ties the three together: a drag or release of another card moves
// and drops nothing. CardHold carries the flag and the click time that decide whether a new press
// is accepted. LetGo ends the hold without a drop.
CardDrag* CardDrag::Ins = nullptr;

CardDrag::CardDrag() {
    Ins = this;
}

CardDrag::~CardDrag() {
    // Clears the pointer only if it is still this object's, so a drag made before this one is
    // destroyed keeps its place.
    if (Ins == this)
        Ins = nullptr;
}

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

// Real time, not game time, so the spacing between clicks does not follow the game's speed.
float RealNow() {
    return static_cast<float>(ember::Engine::Ins->clock.RealTime());
}

// Only z changes: a held card is raised to the click height while x and y still follow the
// pointer.
ember::Vec3 Lifted(ember::Vec3 p) {
    return {p.x, p.y, GameConst::clickZ * GameConst::uiRootScale};
}

}  // namespace

bool CardDrag::IsDisableMove(const Card* card) {
    if (!card)
        return true;
    if (TypeOf(card) == CardType::Monster || card->Id() == SpecialCardId::MonsterDoor)
        return true;
    // References to enemies that are gone are skipped, so a list holding only those does not pin
    // the card.
    for (auto& e : card->enemyList)
        if (e)
            return true;
    return card->doingAction == CardAction::PersonAttackAnimal ||
           card->doingAction == CardAction::AnimalHitByPerson;
}

// ---------------------------------------------------------------------------
// Outlines and the landing mark
// ---------------------------------------------------------------------------

void CardDrag::FindCanStackCardsGroup(Card* clickCard) {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!clickCard || !life)
        return;
    OutlineRule rule(clickCard);
    // The source stack is exempt from the idle test below, so cards lifted from a stack at work
    // can still go back to it.
    Card* source = clickDownGroupCard.Get();
    for (Card* t : life->cardsList) {
        // Cards inside a stack are passed over; their root stands for the whole stack and is the
        // one put in the list.
        if (t == clickCard || t->groupCard)
            continue;
        if (t->doingAction != CardAction::Idle && t != source)
            continue;
        if (!rule.Passes(t))
            continue;
        ShowOutLine(t, true);
        AddWillStackRootCardList(t);
    }
}

void CardDrag::AddWillStackRootCardList(Card* rootCard) {
    willStackRootCardList.emplace_back(rootCard);
}

void CardDrag::ClearWillStackRootCardList() {
    willStackRootCardList.clear();
}

void CardDrag::ShowOutLine(Card* card, bool isShow) {
    if (!card)
        return;
    if (isShow) {
        // Only the top card is lit, whichever card of the stack was passed in.
        Card* top = CardLogic::GetLastChildCard(CardLogic::GetRootCard(card));
        if (top && top->outLineObj)
            top->outLineObj->SetActive(true);
        return;
    }
    // The top card may have changed since the outline was lit, so turning it off covers the given
    // card and every child, not just the present top. It does not look up the root, so the root
    // must be passed in.
    if (card->outLineObj)
        card->outLineObj->SetActive(false);
    for (auto& c : card->childCardsList)
        if (c && c->outLineObj)
            c->outLineObj->SetActive(false);
}

void CardDrag::ShowLandingMark(Card* card, bool isShow) {
    if (Card* top = CardLogic::GetLastChildCard(CardLogic::GetRootCard(card)))
        top->ShowLandingRim(isShow);
}

void CardDrag::MoveLandingMark(Card* target) {
    // OnDrag calls this on every move; an unchanged target costs nothing and leaves the rim alone.
    if (landingMark.Get() == target)
        return;
    // The old mark comes off before the new one goes on, so two stacks are not marked at once. A
    // marked stack that is gone reads as none and needs no clearing.
    if (Card* old = landingMark.Get())
        ShowLandingMark(old, false);
    landingMark = target;
    if (target)
        ShowLandingMark(target, true);
}

void CardDrag::HideAllLineBorder() {
    // The list itself is kept: OnPointerUp hides the outlines before the drop, and the drop can
    // still read which stacks were eligible. Callers clear it when they are done.
    MoveLandingMark(nullptr);
    for (auto& ref : willStackRootCardList) {
        if (!ref) {
            ember::Log::Error(
                "异常: a stack outlined for the held cards is gone (hiding the "
                "outlines)");
            continue;
        }
        ShowOutLine(ref.Get(), false);
    }
}

Card* CardDrag::LandingTarget(Card& card) {
    // The first overlapped card that is also outlined wins. If A and B lie under the stack in that
    // order and only B is outlined, the result is B.
    for (auto& ref : CardsUnderHeldStack(card)) {
        Card* o = ref.Get();
        if (o && std::find(willStackRootCardList.begin(), willStackRootCardList.end(), ref) !=
                     willStackRootCardList.end())
            return o;
    }
    return nullptr;
}

std::vector<ember::Ref<Card>> CardDrag::CardsUnderHeldStack(Card& card) {
    ember::Engine& e = *ember::Engine::Ins;
    ember::Vec3 center = card.Position();
    // A card without a collider is measured as a unit box around its position.
    ember::Vec3 size{1, 1, 1};
    if (card.cardCollider) {
        center = card.TransformPoint(card.cardCollider->BoxCenter());
        size = card.cardCollider->BoxSize();
    }
    // OverlapBox takes half extents, hence the division by 2. With a uiRootScale of 1, a card
    // scale of 1.5 and a box 2 wide, the half width is 1.5.
    const ember::Vec3 s = card.LocalScale();
    const ember::Vec2 half{GameConst::uiRootScale * s.x * size.x / 2,
                           GameConst::uiRootScale * s.y * size.y / 2};
    std::vector<ember::Body*> found =
        e.physics.OverlapBox({center.x, center.y}, half, ember::LayerBit("Card"));
    std::vector<ember::Ref<Card>> under;
    // Bodies on the layer whose owner is not a Card are dropped, and so is the held card itself.
    for (ember::Body* b : found)
        if (auto* o = dynamic_cast<Card*>(b->Owner()); o && o != &card)
            under.emplace_back(o);
    return under;
}

bool CardDrag::IsOverTopRowButton(const Card& card) {
    // The height test comes first, so most of the table is ruled out before any rectangles are
    // compared. A card without smallRegionTrans cannot be over a button.
    if (card.Position().y < GameConst::cardBagNearY || !card.smallRegionTrans)
        return false;
    auto over = [&card](const ember::RectNode* button) {
        // A hidden button does not count, even if its rectangle still overlaps the card.
        return button && button->ActiveInHierarchy() &&
               CardLogic::RectTransOverlaps(button, card.smallRegionTrans);
    };
    if (SellCardsLogic::Ins && over(SellCardsLogic::Ins->sellBtnTrans))
        return true;
    if (StackSceneMgr::Ins)
        for (const CardBagItem* item : StackSceneMgr::Ins->cardBagItems)
            if (over(item))
                return true;
    return false;
}

void CardDrag::StopHudHighlights() {
    if (SellCardsLogic::Ins)
        SellCardsLogic::Ins->DisableAnimator();
    if (GoldBoxLogic::Ins)
        GoldBoxLogic::Ins->DisableAllAnimators();
}

// ---------------------------------------------------------------------------
// The stack the cards came from, and animals
// ---------------------------------------------------------------------------

void CardDrag::StopClickDownRootAction(Card* source) {
    // The market keeps selling what is left on it.
    if (!source || source->Id() == SpecialCardId::Market)
        return;
    if (ProductionRules::Ins)
        ProductionRules::Ins->StopRootAction(source);
    // Undoes the pause that OnPointerDown put on the source stack; without it the stack would stay
    // paused after the release.
    source->isSelfPause = false;
}

void CardDrag::BreakAnimalFromHouse(Card& card) {
    // With nothing on it, an animal gets its own automatic state back; a pile made only of animals
    // is split instead.
    if (card.childCardsList.empty()) {
        if (TypeOf(&card) == CardType::Animal && ProductionRules::Ins)
            ProductionRules::Ins->ResetAnimalAutoState(&card);
    } else if (CardLogic::IsGroup(&card, CardType::Animal)) {
        // Animals never stay piled on each other.
        card.LimitGroupCardPos();
        CardLogic::JustBreakGroup(&card);
    }
    // Taking cards away may have left a single animal behind, which then needs the same reset as
    // one just put down.
    Card* src = clickDownGroupCard.Get();
    if (src && TypeOf(src) == CardType::Animal && CardLogic::IsSingleCard(src) &&
        ProductionRules::Ins)
        ProductionRules::Ins->ResetAnimalAutoState(src);
}

void CardDrag::PlayClickDownAudio(const Card& card) {
    PlaySound(SoundsOf(TypeOf(&card)).down);
}

void CardDrag::PlayCardUpEmptyAudio(const Card& card) {
    PlaySound(SoundsOf(TypeOf(&card)).empty);
}

// ---------------------------------------------------------------------------
// The pointer
// ---------------------------------------------------------------------------

void CardDrag::OnPointerDown(Card& card) {
    CardHold* hold = CardHold::Ins;
    if (!hold || !StackSceneMgr::Ins || card.IsDestroyed())
        return;
    // A mark left from an earlier press of this card is dropped first. Otherwise, if this press is
    // refused below, its release would still count as a drop.
    if (taken_.Get() == &card)
        taken_.Reset();
    const float now = RealNow();
    // The interval must be exceeded, and it runs from the last accepted press or release,
    // whichever is later. With a ClickCardSpaceTime of 0.2, a release at 10.0 refuses a press at
    // 10.1 and allows one at 10.3.
    if (hold->isSelectingCard || !(now - hold->lastClickCardTime > GameConst::ClickCardSpaceTime))
        return;
    // Set before the move test, so a press on a card that cannot move restarts the interval as
    // well.
    hold->lastClickCardTime = now;
    clickDownGroupCard.Reset();
    if (IsDisableMove(&card))
        return;

    // The jump is stopped before the card is taken, so that it does not move the card against the
    // pointer.
    if (TypeOf(&card) == CardType::Animal && ProductionRules::Ins)
        ProductionRules::Ins->StopAnimalJump(card);
    taken_ = &card;
    card.isMoving = true;
    hold->isSelectingCard = true;
    PlayClickDownAudio(card);
    // The root must be read before CutToGroupCard below separates the card from it.
    if (Card* root = card.groupCard.Get())
        clickDownGroupCard = root;
    if (card.cfg && HeldCardInfo::Ins)
        HeldCardInfo::Ins->Show(*card.cfg);
    card.CutToGroupCard();
    card.SetCurGroupCardsAtFront(&card);
    // The box stays off while the card is held; OnPointerUp turns it on again before the drop.
    card.DisablePhysicsBox();

    ember::Vec3 hit;
    if (CardLogic::GetClickConstPlaneInfo("ConstPlane", nullptr, hit)) {
        // Both points are taken at the same moment, and the card's before it is lifted; OnDrag
        // needs the pair to keep the grip on the card steady.
        beginMovePos_ = hit;
        beginDownCardPos_ = card.Position();
        card.SetPosition(Lifted(card.Position()));
    }
    // Only this press's outlines count: a release on the top row (a sale, a bag)
    // leaves the last press's list behind, and a stale shop in it sold to a gold
    // box that could no longer pay.
    ClearWillStackRootCardList();
    FindCanStackCardsGroup(&card);
    // The source only pauses for now: its work is stopped at the release, through
    // StopClickDownRootAction.
    if (Card* src = clickDownGroupCard.Get())
        src->isSelfPause = true;
    card.SetGroupScale(GameConst::cardDownSize);
}

void CardDrag::OnDrag(Card& card) {
    CardHold* hold = CardHold::Ins;
    // The move test is repeated because a fight can catch the card after it was picked up; from
    // then on the pointer no longer moves it.
    if (!hold || !hold->isSelectingCard || taken_.Get() != &card || IsDisableMove(&card))
        return;
    ember::Vec3 hit;
    // The card moves by as much as the pointer has since the press, so it does not jump to centre
    // on it. Pressed at x 2 on a card lying at x 5, a pointer now at x 4 puts the card at 4 - 2 +
    // 5 = 7.
    if (CardLogic::GetClickConstPlaneInfo("ConstPlane", nullptr, hit))
        card.SetPosition(Lifted(hit - beginMovePos_ + beginDownCardPos_));

    SellCardsLogic* sell = SellCardsLogic::Ins;
    GoldBoxLogic* goldBox = GoldBoxLogic::Ins;
    if (!IsOverTopRowButton(card)) {
        // Away from the buttons their highlights go out on each move, and the landing mark takes
        // over; the two are not shown together.
        StopHudHighlights();
        MoveLandingMark(LandingTarget(card));
        return;
    }
    MoveLandingMark(nullptr);  // over the top row the cards go to its button
    if (sell) {
        if (sell->IsCardGroupCanSell(&card)) {
            sell->EnableAnimator();
            sell->ShowSalePreview(SellCardsLogic::StackPrice(&card));
        } else {
            sell->DisableAnimator();
        }
    }
    // The index is filled by the call below and used only when that call returns true.
    int bagIndex = -1;
    if (goldBox && goldBox->IsCanUseGoldBoxBuyCardBag(&card, bagIndex))
        goldBox->EnableCardBagAnimator(bagIndex);
    else if (goldBox)
        goldBox->DisableAllAnimators();
}

void CardDrag::OnPointerUp(Card& card) {
    CardHold* hold = CardHold::Ins;
    if (!hold || card.IsDestroyed())
        return;
    StopHudHighlights();
    // Read before the reset, because the rest of the release depends on whether this card was
    // really picked up.
    const bool wasTaken = taken_.Get() == &card;
    if (wasTaken)
        taken_.Reset();
    card.isMoving = false;
    // Cleared for any living card's release, taken or not, so that the hand cannot stay busy and
    // refuse later presses.
    hold->isSelectingCard = false;
    hold->lastClickCardTime = RealNow();
    card.SetGroupScale(1);
    if (HeldCardInfo::Ins)
        HeldCardInfo::Ins->Hide();

    // A press that picked nothing up drops nothing either.
    if (!wasTaken || card.groupCard) {
        // Also reached when the card has already joined a stack while held: it has its place, so
        // there is nothing to drop.
        clickDownGroupCard.Reset();
        return;
    }
    // Picked up and caught in a fight while held (a monster seized it as it slid
    // out of its stack): it drops nothing, but the drag still ends, or the
    // outlines would stay lit and the stack it came from paused for good.
    if (IsDisableMove(&card)) {
        HideAllLineBorder();
        ClearWillStackRootCardList();
        card.RecoverPhysicsBox();
        // Comes after RecoverPhysicsBox, so the fighting card's body is kinematic once its box is
        // back.
        if (card.HasEnemy())
            card.JustSetKinematic();
        StopClickDownRootAction();
        clickDownGroupCard.Reset();
        return;
    }
    // From here the cards are really dropped. The outlines go dark, but willStackRootCardList
    // stays filled until the drop has run.
    HideAllLineBorder();
    card.RecoverPhysicsBox();

    // What the drop means is the drop's own (CardDrop); with none the cards lie
    // where they were let go.
    if (DropRules::Ins) {
        // True ends the release here: nothing further down touches the card. After false, the card
        // lies on the table and the steps below settle it.
        if (DropRules::Ins->Drop(*this, card))
            return;
    } else {
        StopClickDownRootAction();
        CardLogic::LimitCardPos(&card);
    }
    // The drop may have destroyed the card even when it returned false.
    if (card.IsDestroyed())
        return;

    // The outlined stacks have served their purpose once the drop has been decided.
    ClearWillStackRootCardList();
    card.SetCurGroupCardsAtFront(&card);
    if (CardLogic::IsSingleCard(&card) && TypeOf(&card) == CardType::Food) {
        // Food lying alone is never busy: it must stay free to be eaten.
        if (ProductionRules::Ins)
            ProductionRules::Ins->StopRootAction(&card);
        card.isSelfPause = false;
        card.doingAction = CardAction::Idle;
        // A food card still under another parent goes back to cardsRoot first, and only then gets
        // its resting scale, which counts relative to its parent.
        if (card.cardsRoot && card.Parent() != card.cardsRoot)
            card.SetParent(card.cardsRoot, true);
        card.SetLocalScale(GameConst::cardInitScale);
    }
}

void CardDrag::LetGo(Card& card) {
    // With taken_ empty, later drag events of this card do nothing and its release drops nothing.
    if (taken_.Get() == &card)
        taken_.Reset();
    if (CardHold::Ins)
        CardHold::Ins->isSelectingCard = false;
    HideAllLineBorder();
    ClearWillStackRootCardList();
}

}  // namespace emberdeck
