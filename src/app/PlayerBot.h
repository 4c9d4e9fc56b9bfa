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

#include "app/BotHands.h"

namespace ember {
class Engine;
class Platform;
}  // namespace ember

namespace emberdeck {

class Card;
struct CardBagCfg;
class Game;
class ScriptDriver;

class PlayerBot : public BotHands {
public:
    PlayerBot(ScriptDriver& driver, uint64_t seed);

protected:
    bool Step(std::string& error, bool& over) override;
    const char* Name() const override { return "tuned"; }
    void Look() override;

private:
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
    bool AddPile(Card* root, int cardId, int most, int rowId, std::string& error, bool& acted);
    bool TryExplore(std::string& error, bool& acted);
    bool TryBuyBag(std::string& error, bool& acted);
    bool TryPedlar(std::string& error, bool& acted);
    bool TrySellJunk(bool forRoom, std::string& error, bool& acted);

    int WantOf(int cardId) const;
    double Supplies(const CardBagCfg& bag, const std::map<int, double>& missing) const;
    bool PenWantsTwine() const;
    bool ChainPart(int cardId) const;
    std::set<int> ChainLacks() const;
    const std::vector<int>& BuildOrder() const;
    bool WorthMaking(int outId) const;
    bool CompletesOther(Card* maker, int addId, int rowId) const;
    bool WheatGrowing() const;
    bool GrowsAPile(int cardId) const;
    int ProjectNeeds(int cardId) const;
    int PartOf(int buildingId, int cardId) const;
    bool BreadPart(int cardId) const;
    // Food on the table and what the work under way will still bring this year.
    int ProjectedFood() const;
    int FoodPerYear() const;   // what soils and animals bring in a year
    int NeedNextYear() const;  // what the people will eat at the next meals
    bool FoodIsSafe(int margin) const;

    std::map<int, int> needs_;             // materials still wanted for buildings, by card id
    int onFood_ = 0;                       // persons gathering food now
    std::map<int, int> bagsBought_;        // by bag id
    mutable std::vector<int> buildOrder_;  // read from the tables once
};

// `emberdeck --bot-years N [--bot-player greedy]`: one game of the tuned player bot
// (or of the plain greedy player); prints its row as JSON. The exit status is 0
// unless an invariant broke.
int RunPlayerBot(int years, bool greedy, uint64_t seed, ember::Engine& engine, Game& game,
                 ember::Platform& platform);

}  // namespace emberdeck
