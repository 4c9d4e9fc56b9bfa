// A card's look, its per-frame step and the stack structure changes made on it
// (see Card.h).
#include "game/rules/table/Card.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/core/ConstID.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/core/Saturate.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/CardFace.h"
#include "game/kit/CardLooks.h"
#include "game/kit/CardPicture.h"
#include "game/rules/table/CardLookBook.h"
#include "game/rules/table/CardMesh.h"
#include "game/rules/table/CardPlace.h"
#include "game/rules/table/DragRules.h"
#include "game/rules/table/FightRules.h"
#include "game/rules/table/ProductionRules.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

namespace {

// Gives a card its state and look, moves it each frame and edits the stack it lies in. Show fills
// the state, then the badges, then starts the passive behaviours through the rules singletons. A
// stack is a flat list: the root's childCardsList holds the cards above it from bottom to top,
// each naming the root in groupCard and the card beneath in parentCard. Cutting and appending keep
// list, groupCard and the root's collider size in step. Step reads only parentCard, gliding a card
// after the one beneath and skipping cards already at rest.
ember::Vec3 ScaledInit(float s) {
    return {GameConst::cardInitScale.x * s, GameConst::cardInitScale.y * s, 1};
}

// The result may be null, with no look book or from the book itself, so users of a look test it
// first.
const SpecialLookInfo* LookOf(const CardCfg& cfg) {
    return CardLookBook::Ins ? CardLookBook::Ins->LookOf(cfg) : nullptr;
}

}  // namespace

Card::Card() : ember::Node("Card") {}

ember::RoutineScheduler& Card::Routines() {
    return ember::Engine::Ins->routines;
}

Card::~Card() = default;

// -1 means the card has no definition yet, as before Show.
int Card::Id() const {
    return cfg ? cfg->id : -1;
}

void Card::InitData(const CardCfg& cardCfg, const CardData* data) {
    if (data) {
        // The lower bound is negative because MinusBlood can take blood below zero, so a saved
        // value may be negative too.
        blood = HeldTo(data->blood, -Playable::kMaxBlood, Playable::kMaxBlood,
                       "a saved card's hit points");
        goldAmount = 0;
        // Only the gold box carries gold, and its amount is the save's gold total rather than a
        // field of the card's own record.
        if (cardCfg.id == SpecialCardId::GoldBox) {
            goldAmount = LocalDataMgr::Ins ? HeldTo(LocalDataMgr::Ins->GetGoldAmount(), 0,
                                                    Playable::kMaxGold, "the saved gold")
                                           : 0;
        }
        provideFood = HeldTo(data->provideFood, 0, Playable::kMaxFood, "a saved card's food");
        diePersonId = data->diePersonId;
        // An id of 0 or less means no unfinished work of this sort; otherwise it is put back as
        // one entry with its remaining amount.
        if (data->lowMadeCfgId > 0)
            doneActionList.push_back(
                {CardAction::ManLowMade, data->lowMadeCfgId, data->lowRemainAmount});
    } else {
        goldAmount = 0;
        blood = cardCfg.Blood;
        diePersonId = SpecialCardId::Person;
        provideFood = cardCfg.ProvideFood;
    }
}

void Card::ShowName(const SpecialLookInfo* look) {
    if (!cfg)
        return;
    const CardCfg& c = *cfg;
    if (nameText) {
        // Starting from the plain name drops a prefix left by an earlier language. The rfind below
        // can match only at position 0, so it asks whether the name already begins with the
        // prefix.
        nameText->text = c.Name;
        // Idea cards read as spells in Chinese.
        if (c.cardType == CardType::Idea && CfgMgr::Instance &&
            CfgMgr::Instance->LoadedLanguage() == LocalLanguage::Chinese &&
            c.Name.rfind("魔咒：", 0) != 0)  // the tables may name it so already
            nameText->text = "魔咒：" + c.Name;
        if (look) {
            nameText->color = look->nameColor;
            ember::Color outline = look->nameColor;
            outline.a = 0.5f;
            if (nameOutLine)
                nameOutLine->outlineColor = outline;
        }
    }
    if (iconImage)
        CardPicture::Apply(*iconImage, c.id, c.Name);  // idea cards share the idea picture
}

// Only the definition and the name are replaced. InitData is not run again, so hit points, food
// and gold keep their current values.
void Card::RefreshLanguage() {
    if (!cfg || !CfgMgr::Instance)
        return;
    // The reloaded record of the same card: the same numbers in the new language.
    if (auto fresh = CfgMgr::Instance->Get<CardCfg>(CfgType::Card, cfg->id))
        cfg = std::move(fresh);
    // If the reloaded tables have no record of this id, the old definition stays and its name is
    // shown again.
    ShowName(LookOf(*cfg));
}

void Card::Show(std::shared_ptr<const CardCfg> cardCfg, const CardData* cardData) {
    if (!cardCfg)
        return;
    // State comes first, since the badges below read gold, food and blood from it. The definition
    // is moved into cfg afterwards, which leaves cardCfg empty; later lines must use c.
    InitData(*cardCfg, cardData);
    cfg = std::move(cardCfg);
    const CardCfg& c = *cfg;

    const SpecialLookInfo* look = LookOf(c);
    ShowName(look);
    if (borderImage && look) {
        // A look without a border sprite keeps the one the template was built with.
        if (!look->borerSprite.empty())
            borderImage->sprite = look->borerSprite;
        borderImage->outlineColor = look->borderColor;
    }

    const bool isGoldBox = c.id == SpecialCardId::GoldBox;
    // A SellGold of 0 still asks for the badge, a negative one does not. The gold box is the
    // exception and shows what it holds: with SellGold -1 and 40 gold it reads 40.
    CardFace::ShowBadge(goldBg, goldText, c.SellGold >= 0 || isGoldBox,
                        look ? look->goldSprite : "", isGoldBox ? goldAmount : c.SellGold);
    CardFace::ShowBadge(foodBg, foodText, provideFood > 0, look ? look->foodSprite : "",
                        provideFood);
    CardFace::ShowBadge(bloodBg, bloodText, blood > 0, look ? look->bloodSprite : "", blood);
    if (baoXiangKeyBtn && baoXiangKeyBtn->Parent())
        baoXiangKeyBtn->Parent()->SetActive(c.id == SpecialCardId::BaoXiang);

    // The passive behaviours; each leaves alone the cards it does not concern.
    if (ProductionRules::Ins) {
        ProductionRules::Ins->Action_AnimalJump(*this, c);
        ProductionRules::Ins->Action_AnimalAutoMade(*this, c);
    }
    if (FightRules::Ins)
        FightRules::Ins->Action_MonsterMoveNearPerson(*this);
    if (ProductionRules::Ins)
        ProductionRules::Ins->Action_MarketSell(*this, c);
    if (FightRules::Ins)
        FightRules::Ins->Action_AttackLockedEnemyList(*this);
    // Sent last, so listeners meet a card whose state and look are set and whose behaviours have
    // been started.
    EventClass::OnCardShown.Invoke(this);
}

// Face and back are switched as a pair here and in ShowCardBack, so one shows while the other is
// hidden.
void Card::ShowCardUI() {
    if (imageTrans)
        imageTrans->SetActive(true);
    if (backObj)
        backObj->SetActive(false);
}

void Card::ShowCardBack() {
    if (imageTrans)
        imageTrans->SetActive(false);
    if (backObj)
        backObj->SetActive(true);
}

void Card::UpdateProvideFood(int food) {
    // Only the number changes; whether the badge is visible was settled in Show.
    provideFood = food;
    if (foodText)
        foodText->text = std::to_string(food);
}

void Card::UpdateGoldAmount(int newGoldAmount) {
    // The argument is the new total, not a difference. The saved gold is not written here.
    goldAmount = newGoldAmount;
    if (goldText)
        goldText->text = std::to_string(newGoldAmount);
}

void Card::UpdateBloodText() {
    if (bloodBg)
        bloodBg->SetActive(blood > 0);
    if (bloodText)
        bloodText->text = std::to_string(blood);
}

void Card::MinusBlood(int n) {
    // Blood may fall below zero: 3 minus 5 leaves -2 and hides the badge. Nothing is removed here,
    // so the caller must check what is left.
    blood -= n;
    UpdateBloodText();
}

void Card::RecoverBlood(int cfgBlood) {
    // Sets the hit points to the given value; it does not add to them.
    blood = cfgBlood;
    UpdateBloodText();
}

void Card::ShowAttackIcon(bool isShow) {
    if (attackIcon)
        attackIcon->SetActive(isShow);
}

bool Card::HasEnemy() const {
    // A destroyed enemy leaves an empty Ref in the list, so the list's size alone does not tell
    // whether an opponent remains.
    return std::any_of(enemyList.begin(), enemyList.end(),
                       [](const ember::Ref<Card>& r) { return static_cast<bool>(r); });
}

void Card::ShowLandingRim(bool isShow) {
    static const ember::Color kLandingRim = ember::Color::FromHex("#6EE37A");
    static const ember::Color kLandingFill = ember::Color::FromHex("#6EE37A55");
    constexpr float kLandingWidth = 11;
    if (!outLineObj)
        return;
    auto* rim = dynamic_cast<ember::Image*>(outLineObj->FindChild("Rim"));
    if (!rim)
        return;
    // The plain look is captured once, before the first change. Captured on each call, a second
    // call with true would store the green rim as the plain one.
    if (!plainRimKnown_) {
        plainRim_ = {rim->color, rim->outlineColor, rim->outlineWidth};
        plainRimKnown_ = true;
    }
    if (isShow) {
        rim->color = kLandingFill;
        rim->outlineColor = kLandingRim;
        rim->outlineWidth = kLandingWidth;
    } else {
        rim->color = plainRim_.fill;
        rim->outlineColor = plainRim_.edge;
        rim->outlineWidth = plainRim_.width;
    }
}

// ---------------------------------------------------------------------------
// The player's pointer
// ---------------------------------------------------------------------------

void Card::OnPointerDown(const ember::PointerEvent&) {
    if (DragRules::Ins)
        DragRules::Ins->OnPointerDown(*this);
}

void Card::OnDrag(const ember::PointerEvent&) {
    if (DragRules::Ins)
        DragRules::Ins->OnDrag(*this);
}

void Card::OnPointerUp(const ember::PointerEvent&) {
    if (DragRules::Ins)
        DragRules::Ins->OnPointerUp(*this);
}

namespace {

ember::Vec3 WorldOf(const ember::Node* n, const Card::CanvasFrame& f) {
    // For a card directly on the canvas, origin plus scaled local position gives the world place
    // without walking the chain. With origin x 2 and scale 0.01, local x 300 is world x 5. This
    // holds only for a canvas neither turned nor flipped.
    if (f.canvas && n->Parent() == f.canvas) {
        const ember::Vec3 l = n->LocalPosition();
        return {f.origin.x + l.x * f.scale.x, f.origin.y + l.y * f.scale.y,
                f.origin.z + l.z * f.scale.z};
    }
    return n->Position();
}

// The exact inverse of WorldOf: world x 5 gives (5 - 2) / 0.01 = 300. No axis of the scale may be
// zero when the frame names a canvas.
void SetWorld(ember::Node* n, ember::Vec3 w, const Card::CanvasFrame& f) {
    if (f.canvas && n->Parent() == f.canvas)
        n->SetLocalPosition({(w.x - f.origin.x) / f.scale.x, (w.y - f.origin.y) / f.scale.y,
                             (w.z - f.origin.z) / f.scale.z});
    else
        n->SetPosition(w);
}

}  // namespace

void Card::Step(float deltaTime, const CanvasFrame& frame, bool wake) {
    // Stacked cards stop gliding while people eat, so food can fly out of stacks.
    Card* parent = frame.eating ? nullptr : parentCard.Get();
    // A held card with nothing to follow is left where the hand puts it. One that does have a
    // parent goes on, which is why isMoving is tested again before the clamp.
    if (!parent && isMoving)
        return;
    // A card that has not moved (nor has the card it follows) since it was last
    // found at rest would only be found at rest again.
    const uint64_t parentStamp = parent ? parent->TransformStamp() : 0;
    // Rest holds only while the card's transform, its parent and the parent's transform are all
    // unchanged. Moved table edges change none of these, hence wake.
    if (!wake && restStamp_ == TransformStamp() && restParent_ == parent &&
        restParentStamp_ == parentStamp)
        return;
    const ember::Vec3 was = WorldOf(this, frame);
    ember::Vec3 pos = was;
    if (parent) {
        const float lifted = GameConst::cardInitScale.x * GameConst::cardDownSize;
        // A follower still larger than the put-down size is brought back to it; a smaller one is
        // left alone.
        if (LocalScale().x > lifted)
            SetLocalScale(ScaledInit(GameConst::cardDownSize));
        // The offset of one card in world units. Each follower aims one offset from the card
        // beneath, so a stack lines up without a card knowing its own index.
        constexpr float step =
            GameConst::offsetY * GameConst::cardInitScale.y * GameConst::uiRootScale;
        const ember::Vec3 target = WorldOf(parent, frame) + ember::Vec3{0, step, 0};
        // The clamp stops a long frame from overshooting. At speed 10 a frame of 0.016 s covers
        // 16% of the remaining way; one of 0.2 s gives 2, cut to 1, and lands on the target.
        const float t = std::clamp(deltaTime * frame.followSpeed, 0.0f, 1.0f);
        const ember::Vec3 d = target - pos;
        // A card that has caught up stays put (saves moving thousands of resting cards).
        if (d.x * d.x + d.y * d.y + d.z * d.z > 1e-12f)
            pos = pos + d * t;
    }
    if (!isMoving)
        CardPlace::ClampIntoRegion(pos);
    // A follower whose place lies past the table's edge is clamped back onto the
    // spot it already holds: it has not moved, and it rests like any other card.
    const bool moved = pos.x != was.x || pos.y != was.y || pos.z != was.z;
    if (moved) {
        SetWorld(this, pos, frame);
        restParent_ = nullptr;  // look again next frame: a follower may still be catching up
        restStamp_ = ~uint64_t{0};
    } else if (!isMoving) {
        // These are the values the early return compares next time. The parent's stamp is the one
        // read before this step, so a later move of the parent wakes the card.
        restStamp_ = TransformStamp();
        restParent_ = parent;
        restParentStamp_ = parentStamp;
    }
}

void Card::OnDestroy() {
    // A card destroyed while held never hears its release: the hand lets go of it.
    if (isMoving) {
        // Cleared before the call, so the card already reads as not held while LetGo runs.
        isMoving = false;
        if (DragRules::Ins)
            DragRules::Ins->LetGo(*this);
    }
    if (cardRigBody && ember::Engine::Ins)
        ember::Engine::Ins->physics.DestroyBody(cardRigBody);
    // Both pointers name the same body, so it is destroyed once and both are cleared. The collider
    // methods below then skip this card.
    cardRigBody = cardCollider = nullptr;
}

// ---------------------------------------------------------------------------
// Stacks
// ---------------------------------------------------------------------------

void Card::CutToGroupCard() {
    // Example: root R lists A, B, C and B is cut. C is copied to B's list, so k is 1; R drops the
    // last k + 1 = 2 cards and keeps A; B becomes a root and C names B in groupCard.
    Card* root = groupCard.Get();
    if (!root)
        return;  // a root or a lone card: the whole stack is taken
    auto& list = root->childCardsList;
    auto it = std::find(list.begin(), list.end(), ember::Ref<Card>(this));
    if (it == list.end()) {
        ember::Log::Error("异常: card " + std::to_string(Id()) + " is not listed in the stack of " +
                          std::to_string(root->Id()) + " it names as its root (taking it off)");
        return;
    }
    // The cards above must be copied before the root's list is shortened, or they would be lost.
    // This appends, so it counts on the list of a non-root card being empty.
    for (auto above = it + 1; above != list.end(); ++above)
        childCardsList.push_back(*above);
    const int k = static_cast<int>(childCardsList.size());
    CardPlace::ChangeCardColliderSize(cardCollider, k);
    RemoveParentsChildrenWhenCut(root, k + 1);
    groupCard.Reset();
    parentCard.Reset();
    // Only groupCard changes for the cards above. Their parentCard names the card directly
    // beneath, which the cut does not alter.
    for (auto& c : childCardsList)
        if (c)
            c->groupCard = this;
}

void Card::RemoveParentsChildrenWhenCut(Card* rootCard, int removeAmount) {
    if (!rootCard)
        return;
    auto& list = rootCard->childCardsList;
    // Cards are dropped from the top end, so those to remove must be the last in the list. Asking
    // for 5 out of 3 keeps 0 instead of going negative.
    const int keep = std::max(0, static_cast<int>(list.size()) - removeAmount);
    list.resize(keep);
    CardPlace::ChangeCardColliderSize(rootCard->cardCollider, keep);
}

// Rotation and scale are reset only along with a new parent. With null the card merely becomes the
// last of its present siblings.
void Card::SetAsLastCard(Card* parent) {
    if (parent) {
        SetParent(parent, true);
        SetLocalRotation({});
        SetLocalScale({1, 1, 1});
    }
    SetAsLastSibling();
}

void Card::ParentsAppendChild(Card* rootCard) {
    if (!rootCard)
        return;
    // Called on the bottom card of the stack being added, with the root of the receiving stack. If
    // that root lists A and this is B carrying C, the list becomes A, B, C. parentCard is not set
    // here, so that link is the caller's task.
    groupCard = rootCard;
    for (auto& c : childCardsList)
        if (c)
            c->groupCard = rootCard;
    rootCard->childCardsList.push_back(this);
    rootCard->childCardsList.insert(rootCard->childCardsList.end(), childCardsList.begin(),
                                    childCardsList.end());
    // Only a root keeps a list. Entries left here would be listed twice after the next
    // CutToGroupCard, which appends to it.
    childCardsList.clear();
    CardPlace::ResetCardColliderSize(cardCollider);
    CardPlace::ChangeCardColliderSize(rootCard->cardCollider,
                                      static_cast<int>(rootCard->childCardsList.size()));
}

void Card::DisablePhysicsBox() {
    if (cardCollider)
        cardCollider->SetEnabled(false);
}

void Card::RecoverPhysicsBox() {
    kinematic_ = false;
    if (cardCollider)
        cardCollider->SetEnabled(true);
    // Needed after clearing kinematic_ so the collider hears of it. On a crowded table it stays a
    // trigger all the same.
    ApplyContactMode();
    ember::Vec3 p = Position();
    // World z returns to 0 while x and y stay as they are.
    p.z = 0;
    SetPosition(p);
}

void Card::JustSetKinematic() {
    // Affects only the collider's trigger flag, and lasts until RecoverPhysicsBox.
    kinematic_ = true;
    ApplyContactMode();
}

void Card::SetTableCrowded(bool crowded) {
    tableCrowded_ = crowded;
    ApplyContactMode();
}

void Card::ApplyContactMode() {
    // Two separate reasons make the box a trigger, so each has its own flag. A card released from
    // one while the other still holds must not start pushing.
    if (cardCollider)
        cardCollider->SetTrigger(kinematic_ || tableCrowded_);
}

void Card::SetGroupScale(float scale) {
    // A stack held up (scaled past its resting size) casts the shadow of a lifted card.
    const bool lifted = scale > 1;
    // The factor applies to the initial scale, not the current one, so repeated calls do not add
    // up: 1.1 twice is still 1.1.
    SetLocalScale(ScaledInit(scale));
    CardFace::LiftShadow(*this, lifted);
    for (auto& c : childCardsList)
        if (c) {
            c->SetLocalScale(ScaledInit(scale));
            CardFace::LiftShadow(*c, lifted);
        }
}

void Card::SetCurGroupCardsAtFront(Card* root) {
    if (!root)
        return;
    // The order matters: each call puts a card last among its siblings, so going from the root
    // upwards leaves the top card last.
    root->SetAsLastSibling();
    for (auto& c : root->childCardsList)
        if (c)
            c->SetAsLastSibling();
}

void Card::LimitGroupCardPos() {
    // Each card is limited by itself, not shifted along with the root, and entries of destroyed
    // cards are passed over.
    for (auto& c : childCardsList)
        if (c)
            CardPlace::LimitCardPos(c.Get());
    CardPlace::LimitCardPos(this);
}

}  // namespace emberdeck
