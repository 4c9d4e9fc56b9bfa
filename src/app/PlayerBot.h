// The player bot: plays one game through the headless driver the way a sensible
// player would, to measure the balance of the content. It keeps food ahead of the
// next meal, gathers, plants and cooks, builds what its settlement lacks, raises
// babies in houses, trains settlers with tools, sells what it does not need, buys
// and opens card bags, fights what comes out of the rifts, brings the fallen back
// at a shrine and follows the guided tasks where they point. It checks the table's
// invariants after every frame, as the soak does, and reports one row per game.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"

namespace ember {
class Engine;
class Platform;
}  // namespace ember

namespace emberdeck {

class Card;
class Game;
class ScriptDriver;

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
    std::set<int> seen;            // every card id that lay on the table
    int moves = 0;
    int fights = 0;    // persons sent against creatures
    int bags = 0;      // bags bought
    int sold = 0;      // cards sold
    int revivals = 0;  // games over undone for magic stones
};

class PlayerBot {
public:
    PlayerBot(ScriptDriver& driver, uint64_t seed);

    // Plays one game (the one on the table, else a new one) until it is lost or
    // `years` years have begun. False with
    // error only when an invariant broke or the driver failed; a lost game is a
    // result, not an error.
    bool Play(int years, std::string& error);
    const BotResult& Result() const { return result_; }
    // The result as one line of JSON (seed, years, end, the settlement every fifth
    // year, the cards seen).
    std::string ResultJson(uint64_t seed) const;

private:
    bool Step(std::string& error, bool& over);
    bool StartGame(std::string& error);
    bool Housekeeping(std::string& error, bool& acted);
    bool FollowGuidedTask(std::string& error, bool& acted);
    bool Spacing(std::string& error);
    // Drops card (a lone card or the top of a pile) onto the stack of target.
    bool Move(Card* card, Card* target, std::string& error);
    bool SellCard(Card* card, std::string& error);
    // Whether adding a card of addId to root's stack would make something other than
    // the person recipe rowId (a complete other recipe on the way to this one).
    bool MakesOther(Card* root, int addId, int rowId) const;
    // Takes a card (the top of a stack) off and lays it on free table.
    bool PutDown(Card* card, std::string& error);

    // Each tries one move and says whether it made one.
    bool TryRevive(std::string& error, bool& acted);
    bool TryFight(std::string& error, bool& acted);
    bool TryFinishStacks(std::string& error, bool& acted);
    bool TryCook(std::string& error, bool& acted);
    bool TryPlant(std::string& error, bool& acted);
    bool TryGather(bool foodOnly, std::string& error, bool& acted);
    bool TryHunt(std::string& error, bool& acted);
    bool TryBaby(std::string& error, bool& acted);
    bool TryBuild(std::string& error, bool& acted);
    bool TryCombine(std::string& error, bool& acted);
    bool TryExplore(std::string& error, bool& acted);
    bool TryBuyBag(std::string& error, bool& acted);
    bool TrySellJunk(bool forRoom, std::string& error, bool& acted);

    // What the table holds now.
    void Look();
    Card* FreePerson(bool strongest = false) const;
    // A card of this id that can be picked up alone: a lone idle card or the top
    // of an idle pile of equal cards.
    Card* Take(int cardId, const Card* notFrom = nullptr) const;
    int Available(int cardId) const;
    int CountOf(int cardId) const;
    int WantOf(int cardId) const;
    // Food on the table and what the work under way will still bring this year.
    int ProjectedFood() const;
    int TableFood() const;
    int FoodPerYear() const;   // what soils and animals bring in a year
    int NeedNextYear() const;  // what the people will eat at the next meals
    bool FoodIsSafe(int margin) const;
    float YearLeft() const;
    void RecordYear();
    void Trace(const std::string& what) const;  // with EMBER_BOT_TRACE set, to standard error

    ScriptDriver& driver_;
    ember::Random random_;
    BotResult result_;
    std::vector<Card*> cards_;  // live cards on the table, refreshed by Look
    std::map<int, int> needs_;  // materials still wanted for buildings, by card id
    int lastYear_ = 0;
    int onFood_ = 0;                 // persons gathering food now
    int lastPersons_ = 0;            // for the trace
    std::map<int, int> bagsBought_;  // by bag id
    int guideMisses_ = 0;            // tries at a guided task's panels
    std::map<uint64_t, int>
        missedSales_;  // by card uid: drops on the sell button that sold nothing
    bool trace_ = false;
};

// `emberdeck --bot-years N`: one game of the player bot; prints its row as JSON.
// The exit status is 0 unless an invariant broke.
int RunPlayerBot(int years, uint64_t seed, ember::Engine& engine, Game& game,
                 ember::Platform& platform);

}  // namespace emberdeck
