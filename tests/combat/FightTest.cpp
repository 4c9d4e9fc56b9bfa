// Hunts, line fights, the chase, strikes and deaths on a small game.
#include <cmath>
#include <map>

#include "CombatFixture.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "game/core/GameConst.h"
#include "game/rules/combat/CardChase.h"
#include "game/rules/combat/CardDeaths.h"
#include "game/rules/combat/CardHunt.h"
#include "game/rules/combat/CardStrike.h"
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/production/CardAnimalLoops.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardHold.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameOverPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {

namespace {

constexpr int kPerson = 1000;
constexpr int kPerson2 = 1001;
constexpr int kAnimal = 7001;
constexpr int kMonster = 8001;
// A lunge is noticed only at the end of a frame, so a measured time runs in whole steps; two and a
// half of them are allowed as error.
constexpr float kFrameSlack = 2.5f * kStep;

// Reads Ins at each call and keeps no pointer, which matters because some tests here tear the game
// down and set it up again between cases.
MonsterAndPersonLogic& Lines() {
    return *MonsterAndPersonLogic::Ins;
}

// The bare pointer lets tests compare the locked card with one they hold; it is null once no
// person is locked.
Card* Locked() {
    return GameDataMgr::Ins->lockedPerson.Get();
}

// Compares x and y separately and ignores z, so a difference in height between two cards never
// fails a position check.
bool Near(ember::Vec3 a, ember::Vec3 b, float eps = 0.01f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps;
}

}  // namespace

using Fights = CombatTest;

// Three persons dropped as one stack stand below the monster, then right, then
// left (folding back at the table's edges, above the monster near the bottom).
TEST_F(Fights, ALineFillsRightAndLeftAndFoldsAtTheEdges) {
    struct Case {
        ember::Vec3 monster;
        float xs[3];
        float y;
    };
    const float h = GameConst::cardSizeY;
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, -1}, -h},
        {{3.5f, 0, 0}, {3.5f, 2.5f, 1.5f}, -h},
        {{-3.5f, 0, 0}, {-3.5f, -2.5f, -1.5f}, -h},
        {{0, -1.5f, 0}, {0, 1, -1}, -1.5f + h},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monster.x * 10 + c.monster.y);
        Card* monster = Put(kMonster, c.monster);
        Card* root = Stack({kPerson, kPerson, kPerson}, {0, 1, 0});
        std::vector<Card*> persons = {root, root->childCardsList[0].Get(),
                                      root->childCardsList[1].Get()};
        ASSERT_TRUE(Lines().MovePersonGroupToMonster(root, monster));
        ASSERT_EQ(monster->enemyList.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Near(persons[i]->Position(), {c.xs[i], c.y, 0})) << i;
            EXPECT_TRUE(persons[i]->groupCard == nullptr && persons[i]->childCardsList.empty());
            EXPECT_EQ(persons[i]->doingAction, CardAction::PersonAttackMonster);
            EXPECT_TRUE(CardDrag::IsDisableMove(persons[i]));
            EXPECT_TRUE(persons[i]->cardCollider->IsTrigger());
        }
        EXPECT_EQ(monster->doingAction, CardAction::PersonAttackMonster);
        for (Card* c2 : std::vector<Card*>(CardLifeLogic::Ins->cardsList))
            CardLifeLogic::Ins->DestroyACardSelf(c2);
    }
}

// Life is high and damage is 1, so nobody falls while the strikes are timed. The monster's attack
// time of 5 s also keeps its own lunges out of the two seconds being watched.
TEST_F(Fights, FirstStrikesOfALineComeAtAttackSpeedThenSpacedAndHoldWhilePaused) {
    Set({kPerson, 50, 1.0f, "1,1", 100});
    Set({kMonster, 500, 5.0f, "1,1", 100});
    Start();
    Card* monster = Put(kMonster, {0, 0, 0});
    Card* root = Stack({kPerson, kPerson, kPerson}, {0, 1, 0});
    std::vector<Card*> persons = {root, root->childCardsList[0].Get(),
                                  root->childCardsList[1].Get()};
    ASSERT_TRUE(Lines().MovePersonGroupToMonster(root, monster));
    std::vector<ember::Vec3> stand;
    // The places in the line are the rest positions; a person's lunge is recognised by its first
    // step away from its own place.
    for (Card* p : persons)
        stand.push_back(p->Position());
    std::map<int, float> firstLunge;
    float t = 0;
    // Ends as soon as all three have lunged; the limit of two seconds makes a line that never
    // strikes fail the next check instead of looping on. Only the first departure is kept for each
    // index, so later lunges don't overwrite it.
    while (t < 2.0f && firstLunge.size() < 3) {
        Frames(1);
        t += kStep;
        for (int i = 0; i < 3; ++i)
            if (!firstLunge.count(i) && !Near(persons[i]->Position(), stand[i], 1e-4f))
                firstLunge[i] = t;
    }
    ASSERT_EQ(firstLunge.size(), 3u);
    // The first person waits its attack time of 1 s and each one behind it 0.3 s more: 1.0, 1.3,
    // 1.6.
    EXPECT_NEAR(firstLunge[0], 1.0f, kFrameSlack);
    EXPECT_NEAR(firstLunge[1], 1.3f, kFrameSlack);
    EXPECT_NEAR(firstLunge[2], 1.6f, kFrameSlack);

    // Every wait stands still while the clock is paused.
    Run(0.5f);
    GameTimerMgr::Ins->isPause = true;
    Run(0.3f);  // lunges under way finish
    // Life is read only after the lunges that had begun before the pause could land; read earlier,
    // their damage would look like a strike made during the pause.
    const int held = monster->blood;
    Run(3);
    EXPECT_EQ(monster->blood, held);
    GameTimerMgr::Ins->isPause = false;
    // 2.5 s is longer than the persons' attack time of 1 s and their hits never miss, so at least
    // one strike must land once the clock runs again.
    Run(2.5f);
    EXPECT_LT(monster->blood, held);
}

// Hits are drawn from [0, 100) against HitPercent and deal exactly one of the two values.
TEST_F(Fights, AStrikeHitsByItsChanceAndDealsOneOfItsTwoValues) {
    struct Case {
        std::string damage;
        float hit;
        std::map<int, int> expectShare;  // damage -> per cent of strikes, +-8
        bool tutorialFight = false;      // the tutorial's rigged fight
    };
    const Case cases[] = {
        {"2,5", 100, {{2, 50}, {5, 50}}}, {"3,3", 100, {{3, 100}}},
        {"2,5", 0, {{0, 100}}},           {"4,6", 50, {{0, 50}, {4, 25}, {6, 25}}},
        {"4,6", 0, {{2, 100}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage + " " + std::to_string(c.hit));
        TearDown();
        SetUp();
        Set({kPerson, 10, 1, c.damage, c.hit});
        Set({kAnimal, 100000, 0, "0", 0});
        Start();
        if (c.tutorialFight) {
            TutorialMgr::Ins->isShowing = true;
            TutorialMgr::Ins->currentStep = TutorialStep::KillMonster9;
        }
        Card* person = Put(kPerson, {-2, 0, 0});
        Card* animal = Put(kAnimal, {2, 0, 0});
        CardAnimalLoops::StopAnimalJump(
            *animal);  // a hop beside the person would push it off its place
        std::map<int, int> seen;
        constexpr int kStrikes = 300;
        for (int i = 0; i < kStrikes; ++i) {
            const int before = animal->blood;
            CardStrike::AttackOther(person, animal, nullptr);
            Run(0.15f);
            ++seen[before - animal->blood];
        }
        for (auto& [damage, count] : seen)
            EXPECT_TRUE(c.expectShare.count(damage)) << "dealt " << damage;
        for (auto& [damage, share] : c.expectShare)
            EXPECT_NEAR(seen[damage] * 100.0 / kStrikes, share, 8) << "damage " << damage;
        EXPECT_TRUE(Near(person->Position(), {-2, 0, 0}));  // back after every lunge
    }
}

TEST_F(Fights, ALonePersonDroppedOnALoneAnimalHuntsItToItsDrops) {
    Set({kPerson, 10, 1.0f, "1,1", 100});
    Set({kAnimal, 4, 0, "0", 0});
    Start();
    Card* person = Put(kPerson, {-2, 0, 0});
    Card* animal = Put(kAnimal, {1, 0.5f, 0});
    person->blood = 3;  // a hunt starts both at full life
    Drop({-2, 0, 0}, {1, 0.5f, 0});
    ASSERT_EQ(person->attackAnimal.Get(), animal);
    EXPECT_EQ(animal->animalHitPerson.Get(), person);
    EXPECT_EQ(person->doingAction, CardAction::PersonAttackAnimal);
    EXPECT_EQ(animal->doingAction, CardAction::AnimalHitByPerson);
    EXPECT_TRUE(Near(person->Position(), {1, 0.5f - GameConst::cardSizeY, 0}));
    EXPECT_EQ(person->blood, 10);
    EXPECT_TRUE(CardDrag::IsDisableMove(person) && CardDrag::IsDisableMove(animal));
    ember::Ref<Card> prey(animal);
    // 0.5 s, then four strikes 1.1 s apart.
    EXPECT_FALSE(RunUntil([&] { return !prey; }, 3.5f));
    EXPECT_TRUE(RunUntil([&] { return !prey; }, 1.0f));
    Run(1);
    EXPECT_EQ(CountOf(2002), 1);
    EXPECT_EQ(person->doingAction, CardAction::Idle);
    EXPECT_FALSE(CardDrag::IsDisableMove(person));
    EXPECT_FALSE(person->attackIcon->ActiveSelf());
}

// The hunter stands where the hunt put it, and its prey stays where it was: neither the
// card lying on that spot nor the hunter's lunges push them apart.
TEST_F(Fights, AHunterAndItsPreyStayWhereTheHuntPutThem) {
    Set({kPerson, 10, 0.3f, "1,1", 100});
    Set({kAnimal, 40, 0, "0", 0});
    Start();
    Card* animal = Put(kAnimal, {1, 0.5f, 0});
    Card* person = Put(kPerson, {-2, 0, 0});
    Card* rock = Put(4001, {1.1f, 0.5f - GameConst::cardSizeY, 0});  // where the hunter goes
    Frames(2);
    Drop({-2, 0, 0}, {1, 0.5f, 0});
    ASSERT_EQ(person->attackAnimal.Get(), animal);
    const ember::Vec3 hunterAt{1, 0.5f - GameConst::cardSizeY, 0};
    for (float t : {0.0f, 0.2f, 1.0f, 2.0f}) {
        Run(t);
        SCOPED_TRACE(t);
        EXPECT_TRUE(Near(person->Position(), hunterAt, 1e-4f));
        EXPECT_TRUE(Near(animal->Position(), {1, 0.5f, 0}, 1e-4f));
    }
    EXPECT_LT(animal->blood, 40);  // it was struck all the while
    // Once the hunt is over, the hunter is a card on the table again, pushed as any.
    ember::Ref<Card> prey(animal);
    animal->blood = 0;
    ASSERT_TRUE(RunUntil([&] { return !prey; }, 2));
    EXPECT_FALSE(person->cardCollider->IsTrigger());
    Run(1);
    EXPECT_FALSE(Near(rock->Position(), {1.1f, 0.5f - GameConst::cardSizeY, 0}, 0.05f));
    // A prey let go by its hunter is one too.
    Card* other = Put(kAnimal, {-2, 0.5f, 0});
    ASSERT_TRUE(CardHunt::Action_TryAttackAnimal(person, other));
    EXPECT_TRUE(other->cardCollider->IsTrigger());
    CardLifeLogic::Ins->DestroyACardSelf(person);
    EXPECT_FALSE(other->cardCollider->IsTrigger());
}

// Death rows: what they draw, ids below 0 leave nothing, and without a row the
// card stays and the fault is logged.
TEST_F(Fights, ADeadAnimalLeavesWhatItsDeathRowDraws) {
    Set({7002, 1, 0, "0", 0});
    Set({7003, 1, 0, "0", 0});
    DeathRow(kAnimal, "2002%1", 2);
    DeathRow(7002, "-1%1", 3);
    NoDeathRow(7003);
    Start();
    struct Case {
        int id;
        int meat;
        bool stays;
    };
    for (const Case c : {Case{kAnimal, 2, false}, Case{7002, 0, false}, Case{7003, 0, true}}) {
        SCOPED_TRACE(c.id);
        const int meatBefore = CountOf(2002);
        ember::Log::Clear();
        CardDeaths::KillNotManCard(Put(c.id, {0, 0, 0}));
        Run(1);
        EXPECT_EQ(CountOf(2002) - meatBefore, c.meat);
        EXPECT_EQ(CountOf(c.id), c.stays ? 1 : 0);
        int faults = 0;
        for (const std::string& line : ember::Log::Errors())
            faults += line.find("非人类死亡配置表-异常!") != std::string::npos ? 1 : 0;
        EXPECT_EQ(faults, c.stays ? 1 : 0);
    }
}

TEST_F(Fights, AMonsterSeizesTheLockedPersonOutOfItsStack) {
    Start();
    Card* pile = Stack({4001, kPerson}, {0, 0, 0});
    Card* person = pile->childCardsList[0].Get();
    // The monster starts about 2.55 from the person. Coming within 1 takes some eight steps of
    // 0.2, about 12 s after the three seconds of looking, which fits in the 20 s allowed below.
    Card* monster = Put(kMonster, {2.5f, 0.5f, 0});
    // A step of 0.2 every 1.5 s after three seconds of looking.
    ASSERT_TRUE(RunUntil([&] { return person->HasEnemy(); }, 20));
    EXPECT_EQ(Locked(), person);
    // The seized person must leave its group on both sides: its own groupCard is cleared and the
    // pile no longer lists it.
    EXPECT_TRUE(person->groupCard == nullptr);
    EXPECT_TRUE(pile->childCardsList.empty());
    EXPECT_EQ(monster->enemyList[0].Get(), person);
    // It stands on the side it came from.
    EXPECT_GT(monster->Position().x, person->Position().x);
    EXPECT_LT(std::hypot(monster->Position().x - person->Position().x,
                         monster->Position().y - person->Position().y),
              1.0f);
    // Then the two fight in the chase loop until one falls.
    ember::Ref<Card> m(monster), p(person);
    // Either fighter may win, so both are watched through Refs and the fall of one is enough.
    EXPECT_TRUE(RunUntil([&] { return !m || !p; }, 30));
}

TEST_F(Fights, AHeldLockedPersonIsSeizedOnlyOnceLetGo) {
    Start();
    Card* person = Put(kPerson, {0, 0, 0});
    Card* monster = Put(kMonster, {2.2f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Locked() == person; }, 5));
    Press({0, 0, 0});
    ASSERT_TRUE(person->isMoving);
    // It walks up and waits beside the held person.
    Run(15);
    EXPECT_LT(CardChase::GetMonsterPersonDistance(*monster), CardChase::kMonsterAttackLength);
    EXPECT_FALSE(person->HasEnemy());
    EXPECT_FALSE(monster->HasEnemy());
    Release();
    EXPECT_TRUE(RunUntil([&] { return person->HasEnemy(); }, 0.2f));
    EXPECT_EQ(monster->enemyList[0].Get(), person);
}

// The newcomer takes the head of the line, right below the monster; the person already fighting
// gives up its lock and is appended one place to the right. From then on both follow the rules of
// a line fight.
TEST_F(Fights, APersonDroppedOnTheMonsterHoldingTheLockedPersonFreesItToJoinBehind) {
    Start();
    Card* locked = Put(kPerson, {0, 0, 0});
    Card* monster = Put(kMonster, {0.95f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return locked->HasEnemy(); }, 5));
    Card* newcomer = Put(kPerson2, {-3, 1, 0});
    ASSERT_TRUE(Lines().MovePersonGroupToMonster(newcomer, monster));
    ASSERT_EQ(monster->enemyList.size(), 2u);
    EXPECT_EQ(monster->enemyList[0].Get(), newcomer);
    EXPECT_EQ(monster->enemyList[1].Get(), locked);
    EXPECT_EQ(Locked(), nullptr);
    const ember::Vec3 m = monster->Position();
    EXPECT_TRUE(Near(newcomer->Position(), {m.x, m.y - GameConst::cardSizeY, 0}));
    EXPECT_TRUE(Near(locked->Position(), {m.x + 1, m.y - GameConst::cardSizeY, 0}));
    EXPECT_EQ(locked->doingAction, CardAction::PersonAttackMonster);
    // The freed person already had the monster as its enemy; joining the line must not enter it a
    // second time.
    EXPECT_EQ(locked->enemyList.size(), 1u);
}

// The last person's death pauses the game and opens the game-over panel; a baby
// keeps the game going. The monster that won hunts again.
TEST_F(Fights, TheLastPersonsDeathEndsTheGameUnlessABabyIsLeft) {
    for (bool baby : {false, true}) {
        SCOPED_TRACE(baby);
        TearDown();
        SetUp();
        Set({kPerson, 1, 5.0f, "1,1", 0});
        Set({kMonster, 10, 0.5f, "5,5", 100});
        Start();
        if (baby)
            Put(1, {-3, 1, 0});
        Card* person = Put(kPerson, {0, 1, 0});
        Card* monster = Put(kMonster, {0, 0, 0});
        ASSERT_TRUE(Lines().MovePersonGroupToMonster(person, monster));
        ember::Ref<Card> p(person);
        ASSERT_TRUE(RunUntil([&] { return !p; }, 3));
        ASSERT_EQ(CountOf(0), 1);
        EXPECT_EQ(LiveCardsOf(0)[0]->diePersonId, kPerson);
        EXPECT_EQ(GameUIMgr::Ins->gameOverPanel->root->ActiveSelf(), !baby);
        EXPECT_EQ(GameTimerMgr::Ins->isPause, !baby);
        EXPECT_FALSE(monster->HasEnemy());
        EXPECT_FALSE(monster->cardCollider->IsTrigger());
        if (baby) {
            EXPECT_TRUE(RunUntil([&] { return monster->doingAction == CardAction::Idle; }, 0.5f));
            EXPECT_TRUE(monster->isLoopFindPerson);
        }
    }
}

TEST_F(Fights, AMonsterWhoseLineDiedChasesTheNextPerson) {
    Set({kPerson, 1, 5.0f, "1,1", 0});
    Set({kMonster, 10, 0.5f, "5,5", 100});
    Start();
    Card* fighter = Put(kPerson, {0, 1, 0});
    Card* monster = Put(kMonster, {0, 0, 0});
    // This person stands apart and takes no part in the line; being alive, it also keeps the first
    // death from ending the game, which would pause the clock and stop the chase.
    Card* other = Put(kPerson2, {-3, 0, 0});
    ASSERT_TRUE(Lines().MovePersonGroupToMonster(fighter, monster));
    ember::Ref<Card> f(fighter);
    ASSERT_TRUE(RunUntil([&] { return !f; }, 3));
    EXPECT_TRUE(RunUntil([&] { return other->HasEnemy(); }, 30));
    EXPECT_EQ(monster->enemyList[0].Get(), other);
}

// The held card caught in a fight while held: its release still hides the
// outlines and lets the stack it came from run again.
TEST_F(Fights, ReleasingACardThatGainedAnEnemyWhileHeldEndsTheDrag) {
    Start();
    Card* pile = Stack({4001, kPerson}, {0, 0, 0});
    Card* held = pile->childCardsList[0].Get();
    Card* mate = Put(kPerson2, {2.5f, 0, 0});
    Card* monster = Put(kMonster, {-3, 1, 0});
    CardChase::StopMonsterMoveCor(*monster);
    const ember::Vec3 top = held->Position();
    Press(top);
    ASSERT_TRUE(held->isMoving);
    ASSERT_TRUE(pile->isSelfPause);
    ASSERT_TRUE(mate->outLineObj->ActiveSelf());
    DragTo({1, -1, 0});
    MonsterAndPersonLogic::AddToEnemyList(held, monster);
    Release();
    EXPECT_FALSE(mate->outLineObj->ActiveSelf());
    EXPECT_FALSE(pile->isSelfPause);
    EXPECT_FALSE(held->isMoving);
    EXPECT_FALSE(CardHold::Ins->isSelectingCard);
    EXPECT_TRUE(CardDrag::Ins->willStackRootCardList.empty());
    EXPECT_TRUE(held->cardCollider->Enabled());
}

// Destroying a fighter keeps every enemy list mutual and frees the survivors.
TEST_F(Fights, DestroyingAFighterFreesWhoFoughtIt) {
    Start();
    Card* monster = Put(kMonster, {0, 0, 0});
    Card* a = Put(kPerson, {0, 1, 0});
    Card* b = Put(kPerson2, {1, 1, 0});
    ASSERT_TRUE(Lines().MovePersonGroupToMonster(a, monster));
    ASSERT_TRUE(Lines().MovePersonGroupToMonster(b, monster));
    CardLifeLogic::Ins->DestroyACardSelf(monster);
    for (Card* p : {a, b}) {
        EXPECT_TRUE(p->enemyList.empty());
        EXPECT_EQ(p->doingAction, CardAction::Idle);
        EXPECT_FALSE(CardDrag::IsDisableMove(p));
        EXPECT_FALSE(p->cardCollider->IsTrigger());
        EXPECT_FALSE(p->attackIcon->ActiveSelf());
    }
    // A hunter that goes lets its prey go.
    Card* animal = Put(kAnimal, {-2, 0, 0});
    ASSERT_TRUE(CardHunt::Action_TryAttackAnimal(a, animal));
    CardLifeLogic::Ins->DestroyACardSelf(a);
    EXPECT_EQ(animal->doingAction, CardAction::Idle);
    EXPECT_FALSE(CardDrag::IsDisableMove(animal));
    EXPECT_TRUE(animal->isAnimalLoopJump);
    EXPECT_TRUE(CardHunt::Action_TryAttackAnimal(b, animal));
}

}  // namespace emberdeck::test

namespace emberdeck::test {

TEST_F(Fights, AMonsterKilledInItsLineIsCountedAndLeavesItsDrops) {
    // The monster never hits and has 3 life, so the persons win without loss and are there to be
    // checked afterwards.
    Set({kMonster, 3, 5.0f, "1,1", 0});
    Start();
    Card* monster = Put(kMonster, {0, 0, 0});
    ASSERT_TRUE(MonsterAndPersonLogic::Ins->MovePersonGroupToMonster(
        Stack({kPerson, kPerson2}, {0, 1, 0}), monster));
    ember::Ref<Card> m(monster);
    ASSERT_TRUE(RunUntil([&] { return !m; }, 5));
    Run(1);
    EXPECT_EQ(CountOf(2002), 1);
    // The kill counter of the achievements holds this kill: the next one is the second.
    EXPECT_EQ(LocalDataMgr::Ins->killMonsterData.CountMonsterKillAmount(kMonster), 2);
    for (Card* p : LiveCardsOf(kPerson))
        EXPECT_EQ(p->doingAction, CardAction::Idle);
}

}  // namespace emberdeck::test

namespace emberdeck::test {

// Faulty content: a creature without a death row cannot be taken away. It gets up whole
// and out of its fight, uncounted, and whoever fought it is free.
TEST_F(Fights, ACreatureWithoutADeathRowGetsUpWholeAndFreesItsFighters) {
    Set({kMonster, 2, 5.0f, "1,1", 0});
    Set({kAnimal, 2, 0, "0", 0});
    NoDeathRow(kMonster);
    NoDeathRow(kAnimal);
    Start();
    Card* monster = Put(kMonster, {0, 0, 0});
    ASSERT_TRUE(MonsterAndPersonLogic::Ins->MovePersonGroupToMonster(
        Stack({kPerson, kPerson2}, {0, 1, 0}), monster));
    ASSERT_TRUE(RunUntil([&] { return !monster->HasEnemy(); }, 5));
    Frames(2);
    EXPECT_EQ(CountOf(kMonster), 1);
    EXPECT_EQ(monster->blood, 2);
    EXPECT_EQ(monster->doingAction, CardAction::Idle);
    EXPECT_FALSE(monster->attackIcon->ActiveSelf());
    EXPECT_TRUE(monster->isLoopFindPerson);  // back on the chase
    for (Card* p : LiveCardsOf(kPerson)) {
        EXPECT_TRUE(p->enemyList.empty());
        EXPECT_EQ(p->doingAction, CardAction::Idle);
        EXPECT_FALSE(CardDrag::IsDisableMove(p));
    }
    // No kill was counted: the next one is the first.
    EXPECT_EQ(LocalDataMgr::Ins->killMonsterData.CountMonsterKillAmount(kMonster), 1);
    CardLifeLogic::Ins->DestroyACardSelf(monster);

    Card* animal = Put(kAnimal, {-3, -1, 0});
    Card* hunter = Put(kPerson, {-3, 0.5f, 0});
    ASSERT_TRUE(CardHunt::Action_TryAttackAnimal(hunter, animal));
    ASSERT_TRUE(RunUntil([&] { return animal->doingAction != CardAction::AnimalHitByPerson; }, 5));
    EXPECT_EQ(CountOf(kAnimal), 1);
    EXPECT_EQ(animal->blood, 2);
    EXPECT_FALSE(animal->animalHitPerson);
    EXPECT_FALSE(CardDrag::IsDisableMove(animal));
    EXPECT_EQ(hunter->doingAction, CardAction::Idle);
    EXPECT_TRUE(CardHunt::Action_TryAttackAnimal(hunter, animal));  // it can be hunted again
}

}  // namespace emberdeck::test
