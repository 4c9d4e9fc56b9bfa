// The greedy player: a second bot, plain where the tuned player bot is careful, to
// measure how the content treats a player who has read no guide. Each step it makes
// the first of these moves it can: sends free people against any creature, feeds
// the coming meal from a food pile or a hunt, plants a grape while food is ahead of
// the meal, pairs two free people in a free house, builds a building it has none
// of (a house for every two people) when the table holds what it takes, gathers
// from the biggest pile, explores, and buys the dearest bag the gold pays for. It
// sells only when the card limit forces it, the cheapest card first.
#pragma once

#include <string>

#include "app/BotHands.h"

namespace emberdeck {

struct ManHighMadeCfg;

class GreedyBot : public BotHands {
public:
    GreedyBot(ScriptDriver& driver, uint64_t seed);

protected:
    bool Step(std::string& error, bool& over) override;
    const char* Name() const override { return "greedy"; }

private:
    bool TryFight(std::string& error, bool& acted);
    bool TryUnstick(std::string& error, bool& acted);
    bool TryFeed(std::string& error, bool& acted);
    bool TryPlant(std::string& error, bool& acted);
    bool TryPair(std::string& error, bool& acted);
    bool TryBuild(std::string& error, bool& acted);
    bool TryGather(std::string& error, bool& acted);
    bool TryExplore(std::string& error, bool& acted);
    bool TryBuyBag(std::string& error, bool& acted);
    bool SellForRoom(std::string& error, bool& acted);

    // Lays every material of a one-person recipe on a free person, one after the
    // other; false in acted when the table does not hold them all.
    bool MakeOnPerson(const ManHighMadeCfg& row, std::string& error, bool& acted);
    int Persons() const;  // persons and babies
};

}  // namespace emberdeck
