// What every player bot shares: its hands and eyes on the table. It looks at the
// cards, moves them only through the driver's pointer as a player does (a card onto
// a stack, onto the sell button, down on free table, a person against a creature),
// deals with the panels a game puts up (meals, the new year, the store, the gate,
// the break offer, bags to open, guided tasks' rewards) and keeps the game's result.
// How a bot plays is its own: each bot's strategy is the Step it gives.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/config/CardAmount.h"

namespace emberdeck {

class Card;
class CardBagItem;
class ScriptDriver;

// Cards the bots' strategies name: what a settlement is built around.
namespace BotIds {
constexpr int Baby = 1;
constexpr int Settler = 1000;
constexpr int Grapes = 2000;
constexpr int Vine = 4002;
constexpr int RawMeat = 2002;
constexpr int Fish = 2006;
constexpr int Hearth = 3000;
constexpr int House = 3002;
constexpr int Soil = 4003;
constexpr int Wheat = 4012;
constexpr int WheatField = 4013;
constexpr int Mill = 3006;
constexpr int Flour = 5009;
constexpr int Pen = 3011;
constexpr int Twine = 5002;
constexpr int Fibre = 4007;
constexpr int ReedBed = 4006;
constexpr int Wood = 4001;
constexpr int OldTree = 4000;
constexpr int Sapling = 4015;
constexpr int Shrine = 10;
constexpr int Bow = 5012;
constexpr int Ward = 5;
constexpr int GreatWard = 6;
}  // namespace BotIds

// The settlement at the start of one year.
struct BotYear {
    int persons = 0;  // persons and babies
    int food = 0;
    int gold = 0;
    int cards = 0;
};

struct BotResult {
    int reached = 0;               // the highest year begun
    std::string end;               // what ended the game
    std::map<int, BotYear> years;  // by year, at its start
    std::map<int, int> seen;       // every card id that lay on the table: the year it first did
    std::map<int, int> made;       // what the bot's makers turned out, by card id: the first year
    int moves = 0;
    int fights = 0;    // persons sent against creatures
    int bags = 0;      // bags bought
    int sold = 0;      // cards sold
    int revivals = 0;  // games over undone for magic stones
};

class BotHands {
public:
    BotHands(ScriptDriver& driver, uint64_t seed);
    virtual ~BotHands() = default;

    // Plays one game (the one on the table, else a new one) until it is lost or
    // `years` years have begun. False with error only when an invariant broke or
    // the driver failed; a lost game is a result, not an error.
    bool Play(int years, std::string& error);
    const BotResult& Result() const { return result_; }
    // The result as one line of JSON (seed, player, years, end, the settlement every
    // fifth year, the cards seen and the year each was first seen, what its makers made).
    std::string ResultJson(uint64_t seed) const;

protected:
    // One look and one move (or a short wait) of the bot's own strategy.
    virtual bool Step(std::string& error, bool& over) = 0;
    // The bot's name in its result.
    virtual const char* Name() const = 0;

    // What every step begins with: the game-over panel (everyone revived when the
    // magic stones pay for it, else the game is over), a new game, a fresh look, the
    // year's row, and the panels. acted says a frame has run or the game is over.
    bool Begin(std::string& error, bool& over, bool& acted);
    bool StartGame(std::string& error);
    bool Housekeeping(std::string& error, bool& acted);
    bool FollowGuidedTask(std::string& error, bool& acted);
    bool Spacing(std::string& error);
    // Drops card (a lone card or the top of a pile) onto the stack of target.
    bool Move(Card* card, Card* target, std::string& error);
    bool SellCard(Card* card, std::string& error);
    // Takes a card (the top of a stack) off and lays it on free table.
    bool PutDown(Card* card, std::string& error);
    // Drags the gold box onto a bag's button.
    bool BuyBag(CardBagItem* bag, std::string& error);
    // Sends the person to the first lone place to explore that takes it (acted when one did).
    bool Explore(Card* person, std::string& error, bool& acted);
    // Carries a person onto a creature, following it while it runs.
    bool SendAgainst(Card* person, Card* monster, std::string& error);
    // Whether adding a card of addId to root's stack would make something other than
    // the person recipe rowId (a complete other recipe on the way to this one).
    bool MakesOther(Card* root, int addId, int rowId) const;

    // What the table holds now.
    virtual void Look();
    Card* FreePerson(bool strongest = false) const;
    // A card of this id that can be picked up alone: a lone idle card or the top
    // of an idle pile of equal cards.
    Card* Take(int cardId, const Card* notFrom = nullptr) const;
    int Available(int cardId) const;
    int CountOf(int cardId) const;
    int TableFood() const;
    float YearLeft() const;
    void RecordYear();
    void Trace(const std::string& what) const;  // with EMBER_BOT_TRACE set, to standard error

    // What a card is to a bot.
    static bool Landed(const Card* c);
    static bool IsPerson(const Card* c);
    static bool IsLone(const Card* c);
    // A card the bot may pick up: on the table, landed, not held, not fighting.
    static bool Handy(const Card* c);
    static bool IsIdleLone(const Card* c);  // a lone card doing nothing
    static bool IsFree(const Card* c);      // a lone idle card the bot may pick up
    static int PersonsOn(const std::vector<Card*>& cards);
    static Card* Top(Card* root);
    // An idle stack of equal cards (a pile that is not being worked).
    static bool IsIdlePile(const Card* root);
    static double Expected(const std::vector<CardAmount>& pool, int (*value)(int));
    static bool IsPile(int cardId);    // a card a person gathers from
    static bool IsWard(int cardId);    // a warding circle: it holds more places than it takes
    static bool FoodPile(int cardId);  // a pile whose gathering gives food
    static int FoodOf(int cardId);

    ScriptDriver& driver_;
    ember::Random random_;
    BotResult result_;
    std::vector<Card*> cards_;  // live cards on the table, refreshed by Look
    int lastYear_ = 0;
    int lastPersons_ = 0;  // for the trace
    int guideMisses_ = 0;  // tries at a guided task's panels
    std::map<uint64_t, int>
        missedSales_;  // by card uid: drops on the sell button that sold nothing
    bool trace_ = false;
};

}  // namespace emberdeck
