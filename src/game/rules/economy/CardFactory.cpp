// An opened card bag lying on the table (see CardFactory.h).
#include "game/rules/economy/CardFactory.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/GameConst.h"
#include "game/kit/CardPicture.h"
#include "game/kit/EconomySound.h"
#include "game/kit/EffectMgr.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/RefreshOffer.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardMesh.h"
#include "game/rules/table/CardThrowPos.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

namespace {
// The bag's look, in bag-local units (a unit quad scaled to initScale).
constexpr ember::Color kFace{0.55f, 0.36f, 0.62f, 1};
constexpr ember::Color kText = ember::Color::White();
constexpr float kCorner = 0.08f;
constexpr ember::Vec2 kNamePos{0, 0.38f};
constexpr ember::Vec2 kNameSize{0.92f, 0.14f};
constexpr float kNameFont = 0.11f;
constexpr ember::Vec2 kIconPos{0, 0.02f};
constexpr ember::Vec2 kIconSize{0.46f, 0.46f};
constexpr ember::Vec2 kCountPos{0, -0.36f};
constexpr ember::Vec2 kCountSize{0.5f, 0.14f};
constexpr float kCountFont = 0.12f;
const char* const kDragPlane = "ConstPlane";
}  // namespace

// The node is one unit in size and gets its size on the table from initScale, so all the measures
// of its parts are fractions of the bag.
CardFactory::CardFactory() : ember::RectNode("CardFactory") {
    WantsUpdate();
    SetSize({1, 1});
    auto* face = MakeFace(this, kFace);
    nameText = PanelKit::Label(face, "nameText", kNamePos, kNameSize, kNameFont, kText);
    nameText->bold = true;
    iconImage = PanelKit::Img(face, "iconImage", kIconPos, kIconSize, ember::Color::White());
    cardsAmountText = MakeCountText(face, kCountPos, kCountSize, kCountFont);
    // The true makes PushAway stand still while the table is crowded.
    body = MakeBody(this, true);
}

// OnDestroy may already have run by now; the second call does no harm because DestroyBody clears
// the pointer.
CardFactory::~CardFactory() {
    OnDestroy();
}

void CardFactory::OnDestroy() {
    DestroyBody(body);
}

// Takes the pointer by reference so the owner's field becomes null. If the engine is already gone,
// the pointer is just dropped.
void CardFactory::DestroyBody(ember::Body*& body) {
    if (body && ember::Engine::Ins)
        ember::Engine::Ins->physics.DestroyBody(body);
    body = nullptr;
}

ember::Image* CardFactory::MakeFace(ember::Node* owner, ember::Color color) {
    auto* face = PanelKit::Img(owner, "face", {0, 0}, {1, 1}, color, kCorner);
    face->outlineColor = PanelKit::kPlateEdge;
    face->outlineWidth = 0.025f;
    // The face is what the pointer hits; without this the bag could not be pressed or dragged.
    face->raycastTarget = true;
    return face;
}

ember::Text* CardFactory::MakeCountText(ember::Node* face, ember::Vec2 pos, ember::Vec2 size,
                                        float fontSize) {
    // A corner of half the height gives the badge round ends: 0.14 high, 0.07 corner.
    auto* badge = PanelKit::Img(face, "countBg", pos, size, PanelKit::kPlateEdge, size.y / 2);
    return PanelKit::Label(badge, "cardsAmountText", {0, 0}, size, fontSize, kText);
}

// The contact handler keeps a raw pointer to owner, so the body has to be destroyed no later than
// its owner.
ember::Body* CardFactory::MakeBody(ember::Node* owner, bool limitByCardCount) {
    ember::Body* b = ember::Engine::Ins->physics.CreateBody(owner, "CardFactory");
    b->SetBox({0, 0, 0}, {1, 1, 1});
    b->SetContactStay([owner, limitByCardCount](ember::Body& other) {
        PushAway(owner, other, limitByCardCount);
    });
    // A card that has left the bag is stopped, or it could drift on with the speed of the push.
    b->SetContactEnd([](ember::Body& other) { other.SetVelocity({}); });
    return b;
}

// Runs for as long as a body touches the bag. Bodies outside the Card layer are ignored, as is a
// bag that is hidden.
void CardFactory::PushAway(ember::Node* bag, ember::Body& other, bool limitByCardCount) {
    static const ember::LayerMask kCard = ember::LayerBit("Card");
    if (!(other.Layer() & kCard) || !bag->ActiveInHierarchy())
        return;
    if (limitByCardCount && CardLifeLogic::Ins &&
        GameConst::TableCrowded(CardLifeLogic::Ins->LiveCardCount()))
        return;
    ember::Node* card = other.Owner();
    if (!card)
        return;
    ember::Vec3 d = card->Position() - bag->Position();
    // The push stays in the plane of the table. A card 3 right and 4 up has length 5 and goes
    // along (0.6, 0.8); one nearly on the bag's centre has no usable direction, so it goes right,
    // which also avoids dividing by nothing.
    d.z = 0;
    const float len = d.Length();
    CardMesh::CardMovePosition(card, len < 0.1f ? ember::Vec3{1, 0, 0} : d * (1.0f / len), false);
}

// Makes the bag ready for use again after Deactivate: the click flags are cleared, and the node
// and its body are switched back on. cardBagId must be set before ShowName, which looks the record
// up by it.
void CardFactory::Show(int bagNum, const std::vector<int>& cardsIdList, bool isShowRefresh) {
    isShowRefreshBtn = isShowRefresh;
    cardBagId = bagNum;
    isClicked = false;
    isClickDown = false;
    cardsList = cardsIdList;
    SetActive(true);
    if (body)
        body->SetEnabled(true);
    ShowName();
    iconImage->sprite = CardPicture::CardBagPath(bagNum);
    cardsAmountText->text = std::to_string(cardsList.size());
}

void CardFactory::ShowName() {
    auto cfg =
        CfgMgr::Instance ? CfgMgr::Instance->Get<CardBagCfg>(CfgType::CardBag, cardBagId) : nullptr;
    // A bag without a record shows an empty name.
    nameText->text = cfg ? cfg->Name : "";
}

void CardFactory::OnPointerDown(const ember::PointerEvent&) {
    auto& engine = *ember::Engine::Ins;
    // A held bag must not push the cards it is carried over; OnPointerUp switches the body on
    // again.
    if (body)
        body->SetEnabled(false);
    SetAsLastSibling();
    isClickDown = true;
    // OnPointerUp compares this with shortClickTime to tell a click from a drag.
    downTime = float(engine.clock.RealTime());
    PlayEconomySound(AudioIndex::CardBagDown);
    SetLocalScale(initScale * GameConst::cardDownSize);
    // Stays false if the pointer misses the drag plane. OnDrag then does nothing, but the release
    // still works and can still count as a click.
    grabbed_ = false;
    ember::Vec3 hit;
    if (!CardLogic::GetClickConstPlaneInfo(kDragPlane, nullptr, hit)) {
        ember::Log::Error("CardFactory: the pointer is not over the table");
        return;
    }
    grabbed_ = true;
    beginMovePos = hit;
    beginCardPos = Position();
    // Keeps the height the pointer asks for. LimitCardPos may pull the bag itself back, and
    // OnPointerUp needs to know that the player aimed at the bag row.
    dragTargetY_ = beginCardPos.y;
    SetPosition({beginCardPos.x, beginCardPos.y, GameConst::clickZ * GameConst::uiRootScale});
}

void CardFactory::OnDrag(const ember::PointerEvent&) {
    if (!isClickDown || !grabbed_)
        return;
    ember::Vec3 hit;
    if (!CardLogic::GetClickConstPlaneInfo(kDragPlane, nullptr, hit))
        return;
    // Measured from the start of the drag, not from the last event, so a limited position adds no
    // error. Grabbed at x 2 with the bag at 1, a pointer at 5 puts the bag at 4.
    const ember::Vec3 p = hit - beginMovePos + beginCardPos;
    dragTargetY_ = p.y;
    SetPosition({p.x, p.y, GameConst::clickZ * GameConst::uiRootScale});
}

// The limit is applied only while the bag is held; OnDrag sets positions without checking them.
void CardFactory::Update() {
    if (isClickDown)
        LimitCardPos();
}

void CardFactory::LimitCardPos() {
    ember::Vec3 p = Position();
    const ember::Vec3 before = p;
    const float halfW = GameConst::cardSizeX / 2, halfH = GameConst::cardSizeY / 2;
    if (p.y + halfH > GameConst::gameRegionTopY)
        p.y = GameConst::gameRegionTopY;
    if (p.y - halfH < GameConst::gameRegionBottomY)
        p.y = GameConst::gameRegionBottomY;
    // Sideways the limit counts half a card's width, so the edge of a card-sized bag stops at the
    // edge of the table.
    if (p.x - halfW < GameConst::gameRegionLeftX)
        p.x = GameConst::gameRegionLeftX + halfW;
    if (p.x + halfW > GameConst::gameRegionRightX)
        p.x = GameConst::gameRegionRightX - halfW;
    if (!(p == before)) {
        p.z = 0;
        SetPosition(p);
    }
}

// Also ends a drag in progress, so Update stops limiting the bag. Show is the way back.
void CardFactory::Deactivate() {
    isClickDown = false;
    if (body)
        body->SetEnabled(false);
    SetActive(false);
}

void CardFactory::OnPointerUp(const ember::PointerEvent&) {
    auto& engine = *ember::Engine::Ins;
    isClickDown = false;
    SetLocalScale(initScale);
    PlayEconomySound(AudioIndex::CardBagUp);
    ember::Vec3 p = Position();
    SetPosition({p.x, p.y, 0});
    // Either height is enough: where the bag is, or where the pointer wanted it. dragTargetY_
    // counts only after a successful grab, as it would otherwise be left from an earlier drag.
    if (p.y >= GameConst::cardBagNearY || (grabbed_ && dragTargetY_ >= GameConst::cardBagNearY)) {
        // Over the bag row: only put back on the table, never opened there.
        CardLogic::LimitCardPos(this);
    } else if (float(engine.clock.RealTime()) - downTime < shortClickTime) {
        // Reached by time alone: a quick release opens the bag even if it was moved a little.
        OnClick();
    }
    if (body)
        body->SetEnabled(true);
}

// isClicked stays set until the next Show, so clicks during the throwing cannot start a second
// routine and throw the cards twice.
void CardFactory::OnClick() {
    if (isClicked)
        return;
    isClicked = true;
    const ember::Vec3 p = Position();
    SetPosition({p.x, p.y, hoverZ});
    ember::Engine::Ins->routines.Start(this, CreateInitCards_Cor());
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->HideFingerClickAnimation();
}

// Throws the cards one by one, aniTime apart, and closes the bag with the last one. What follows
// the throwing, the refresh offer and the tutorial's notice, runs in that last pass.
ember::Routine CardFactory::CreateInitCards_Cor() {
    auto& engine = *ember::Engine::Ins;
    std::vector<ember::Vec3> slots;
    CardThrowPos::GetThrowPosList(Position(), slots, nullptr);
    // The routine waits between throws, and a thrown card may be gone by the next
    // one (sold, eaten, combined): they are kept as Refs, never as raw pointers.
    std::vector<ember::Ref<Card>> thrownRefs;
    // Place and ids are copied before the first wait: the bag can be dragged while it throws, but
    // the cards keep coming from where it was opened, and the loop does not depend on later
    // changes to cardsList.
    const ember::Vec3 from = Position();
    const std::vector<int> ids = cardsList;
    if (ids.empty()) {
        // A bag that drew nothing still goes away.
        Deactivate();
        if (EffectMgr::Ins)
            EffectMgr::Ins->ShowSmokeEffect(from, false);
        co_return;
    }
    for (size_t n = 0; n < ids.size(); ++n) {
        const bool last = n + 1 == ids.size();
        // The bag goes just before its last card is made, so it does not linger empty for another
        // aniTime.
        if (last) {
            Deactivate();
            if (EffectMgr::Ins)
                EffectMgr::Ins->ShowSmokeEffect(from, false);
        }
        // With more cards than slots the slots are used again from the start: with 8 slots the
        // ninth card, n = 8, goes to slot 0. Without slots the cards land where the bag is.
        const ember::Vec3 target = slots.empty() ? from : slots[n % slots.size()];
        std::vector<Card*> made;
        if (StackSceneMgr::Ins)
            StackSceneMgr::Ins->CreateANewCard2(from, ids[n], nullptr, target, made);
        // One id may yield any number of cards, so the whole result is added.
        thrownRefs.insert(thrownRefs.end(), made.begin(), made.end());
        // The cards still to come: of 5, the first throw leaves 4.
        cardsAmountText->text = std::to_string(ids.size() - n - 1);
        if (last) {
            std::vector<Card*> thrown;
            // Cards that are gone by now are dropped, so the offer gets only those that remain.
            for (auto& r : thrownRefs)
                if (Card* c = r.Get())
                    thrown.push_back(c);
            // A single monster among the remaining cards rules out the refresh offer.
            bool hasMonster = false;
            for (Card* c : thrown)
                if (c && !c->IsDestroyed() && c->cfg && c->cfg->cardType == CardType::Monster)
                    hasMonster = true;
            if (isShowRefreshBtn && !hasMonster && RefreshOffer::Ins)
                RefreshOffer::Ins->Show(from, cardBagId, thrown);
            if (TutorialWatch::Ins)
                TutorialWatch::Ins->OnBagThrown();
            co_return;
        }
        // Counts frame time until aniTime is reached; if aniTime were 0, the cards would all come
        // in one frame.
        for (float waited = 0; waited < aniTime;) {
            co_await ember::NextFrame{};
            waited += engine.clock.DeltaTime();
        }
    }
}

}  // namespace emberdeck
