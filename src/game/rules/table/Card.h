// One card on the table: its definition, its own state, its stack links, the
// action state of the stack it is the bottom of, and its look.
//
// The table's part (showing, stacking, the per-frame step) is in Card.cpp. The
// player's pointer on the card goes to the drag (CardDrag in rules/hand, through DragRules),
// which picks it up with everything on it and lets it go. The timed actions and production are the
// production rules' (CardTimedActions, CardPersonProduction, CardMakerProduction, CardAnimalLoops,
// CardMarketAndChest), which keep their routines and timings on the card.
// The fights are the combat rules' (CardChase, CardLineFight, CardHunt,
// CardStrike): the card only holds their state as plain data and shows its hit
// points and mark. Every stored reference to another card is a Ref and reads as
// none once that card is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/CardAction.h"
#include "game/core/CardData.h"
#include "game/core/DoneActionInfo.h"

namespace ember {
class Body;
class RoutineScheduler;
class Canvas;
class Image;
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

struct CardCfg;
struct SpecialLookInfo;

class CardMesh;

class Card : public ember::Node, public ember::PointerTarget {
public:
    Card();
    ~Card() override;

    // ---- template parts (built when the card object is made) ----
    ember::Node* cardsRoot = nullptr;
    ember::RectNode* imageTrans = nullptr;  // the face; active when face up
    ember::Node* backObj = nullptr;         // the back; active while a new card flies in
    ember::Node* outLineObj = nullptr;      // highlight outline of a drop target
    ember::Canvas* canvas = nullptr;
    ember::RectNode* smallRegionTrans = nullptr;  // tested against the HUD buttons
    ember::Body* cardRigBody = nullptr;           // the card's body on the layer "Card"
    ember::Body* cardCollider = nullptr;          // its box (the same body: our bodies are boxes)
    ember::Node* timerRoot = nullptr;
    ember::Image* timeProImage = nullptr;
    ember::Node* baoXiangKeyBtn = nullptr;

    // ---- definition and own state ----
    std::shared_ptr<const CardCfg> cfg;
    std::vector<DoneActionInfo> doneActionList;
    CardAction doingAction = CardAction::Idle;
    ember::Ref<Card> groupCard;  // the root of the stack this card lies in; none on a root
    int goldAmount = 0;
    int provideFood = 0;
    int blood = 0;
    int diePersonId = 1000;
    bool isSelfPause = false;
    // Held in the player's hand: it neither follows the card beneath nor is kept
    // inside the table.
    bool isMoving = false;
    ember::Ref<Card> parentCard;       // the card directly beneath
    ember::Ref<Card> animalHitPerson;  // an animal's hunter
    std::vector<ember::Ref<Card>> enemyList;
    std::vector<ember::Ref<Card>> childCardsList;  // on a root: bottom to top

    ember::Image* borderImage = nullptr;
    ember::Image* iconImage = nullptr;
    ember::Text* nameText = nullptr;
    ember::Text* nameOutLine = nullptr;  // the name's outline (its colour lives on the text)
    ember::Image* goldBg = nullptr;
    ember::Text* goldText = nullptr;
    ember::Image* foodBg = nullptr;
    ember::Text* foodText = nullptr;
    ember::Image* bloodBg = nullptr;
    ember::Text* bloodText = nullptr;

    // ---- timed actions ----
    ember::RoutineHandle marketSellCor;
    ember::RoutineHandle timerProgressCor;
    bool isTimerBreak = false;
    ember::RoutineHandle notManMadeOutNewCardCor;
    ember::RoutineHandle combineNewCardCor;
    ember::RoutineHandle manMadeOutNewCardCor;
    bool isLoopManMadeOutNewCard = false;
    ember::RoutineHandle manLowMadeCor;

    // ---- animal hopping and production ----
    bool isAnimalLoopJump = false;
    ember::RoutineHandle animalJumpCor;
    ember::Tween animalJumpSeq;
    float animalJumpTime = 3;
    float aniTime = 2;
    float highY = 0.05f;
    float animalJumpAngle = 5;
    bool isLoopAnimalAutoMade = false;
    ember::RoutineHandle animalAutoMadeCor;

    // ---- fights ----
    ember::Node* attackIcon = nullptr;  // the mark shown while the card fights
    // The rest is the combat rules' own (CardChase, CardLineFight, CardHunt), kept
    // here as plain data so that it ends with the card: the card never acts on it.
    ember::Ref<Card> attackAnimal;  // a hunter's prey
    ember::RoutineHandle attackAnimalCor;
    ember::RoutineHandle monsterMoveNearPersonCor;
    ember::Tween monsterMoveTweener;
    bool isLoopFindPerson = false;  // a monster on the chase
    ember::Vec3 monsterLastPos;     // where a monster last stood on its chase
    ember::RoutineHandle monsterAttackBindPersonsCor;
    ember::RoutineHandle attackEnemyListCor;
    ember::RoutineHandle personAttackMonsterCor;

    // The push-apart behaviour on the card's body.
    std::unique_ptr<CardMesh> cardMesh;

    // =====================================================================
    // The table (Card.cpp)
    // =====================================================================

    // Gives a new card object its definition, state and look, and starts its
    // passive behaviours. data may be null (definition defaults).
    void Show(std::shared_ptr<const CardCfg> cardCfg, const CardData* cardData);
    void InitData(const CardCfg& cardCfg, const CardData* cardData);
    void ShowCardUI();  // face up
    // The name (and the picture's letter) in the language the tables were read in,
    // coloured by the card's look (which may be null).
    void ShowName(const SpecialLookInfo* look);
    // After the tables were read again (a language change): takes the reloaded
    // record of its card and shows its name in the new language.
    void RefreshLanguage();
    void ShowCardBack();  // face down (a new card before its flight)
    void UpdateProvideFood(int food);
    void UpdateGoldAmount(int newGoldAmount);
    void UpdateBloodText();  // the hit point badge after blood changed

    int Id() const;  // the definition's id

    // The per-frame step (run by StackSceneMgr::UpdateCards in the update phase):
    // following the parent and keeping inside the table.
    // frame: what the table tells every card's step of a frame: the card canvas's
    // world origin and scale when it is neither turned nor flipped, so positions of
    // cards lying directly on it are found without the chain; whether the year-end
    // meal runs (stacked cards stop following then) and how fast they follow.
    struct CanvasFrame {
        const ember::Node* canvas = nullptr;
        ember::Vec3 origin;
        ember::Vec3 scale{1, 1, 1};
        bool eating = false;    // StackSceneMgr::isEatingFood
        float followSpeed = 0;  // StackSceneMgr::cardFollowParentSpeed
    };
    // wake: step even a resting card (the table's edges moved).
    void Step(float deltaTime, const CanvasFrame& frame, bool wake = false);
    void OnDestroy() override;

    // Stacks.
    void CutToGroupCard();
    void RemoveParentsChildrenWhenCut(Card* rootCard, int removeAmount);
    void SetAsLastCard(Card* parent);
    void ParentsAppendChild(Card* rootCard);
    void DisablePhysicsBox();
    void RecoverPhysicsBox();
    void JustSetKinematic();
    void SetGroupScale(float scale);
    void SetCurGroupCardsAtFront(Card* groupCard);
    void LimitGroupCardPos();

    // The player's pointer on the card: handed to the drag (DragRules).
    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnDrag(const ember::PointerEvent& e) override;
    void OnPointerUp(const ember::PointerEvent& e) override;

    // This card's outline as the landing place of the held cards (green and
    // thicker than the plain outline of a stack they could join), or plain again.
    void ShowLandingRim(bool isShow);

    // The game's routines, where every timed action, production and fight of a
    // card runs (with the card as owner, so they end with it).
    static ember::RoutineScheduler& Routines();

    // =====================================================================
    // Fight marks (the fights themselves are the combat rules')
    // =====================================================================
    void MinusBlood(int n);
    void RecoverBlood(int cfgBlood);
    void ShowAttackIcon(bool isShow);
    bool HasEnemy() const;  // a card of enemyList is still on the table

    // The life of cards tells every card when the table gets crowded or no longer
    // is, and a new card as it is made. The body takes part in contacts when it is
    // not in a fight's trigger mode and not on a crowded table (where nothing
    // pushes, so touching is not worth finding).
    void SetTableCrowded(bool crowded);

private:
    // The plain look of the outline, put back when the landing mark leaves.
    struct RimLook {
        ember::Color fill, edge;
        float width = 0;
    };
    RimLook plainRim_;
    bool plainRimKnown_ = false;
    bool pressTaken_ = false;    // this card's last press picked it up
    bool kinematic_ = false;     // set by JustSetKinematic, cleared by RecoverPhysicsBox
    bool tableCrowded_ = false;  // told by the life of cards (SetTableCrowded)
    void ApplyContactMode();
    // Where the card was last found at rest: its transform, the card it followed
    // then and that card's transform.
    uint64_t restStamp_ = ~uint64_t{0};
    const Card* restParent_ = nullptr;
    uint64_t restParentStamp_ = 0;
};

}  // namespace emberdeck
