// The soak run: a bot plays the game through the headless driver for a number
// of years at double speed, making random but legal moves (drops on outlined
// stacks, sells, card bag purchases, leaving for the start screen and
// continuing), and checks the table's invariants after every frame and that a
// continued game brings back the table it left. It stops at the first broken
// one, naming the seed and the frame.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>

#include "app/TableInvariants.h"
#include "engine/random/Random.h"

namespace ember {
class Engine;
class Platform;
}  // namespace ember

namespace emberdeck {

class Card;
class Game;
class ScriptDriver;

struct SoakStats {
    int years = 0;
    int games = 1;
    int stacks = 0;         // drops on an outlined stack
    int loose = 0;          // drops on the bare table
    int sells = 0;          // drops on the sell button
    int purchases = 0;      // gold box drops on a card bag
    int leaves = 0;         // left for the start screen and continued
    int leavesSelling = 0;  // of them, in the selling phase
    int refused = 0;        // tries to leave while the year's end settles itself
    int fights = 0;         // persons dropped on an animal or a monster
};

class SoakBot {
public:
    // seed picks the bot's moves; the game's own stream is seeded by the driver's Engine.
    SoakBot(ScriptDriver& driver, uint64_t seed);

    // Plays until `years` year ends have passed (a lost game starts a new one).
    // False with error at the first broken invariant or a stuck game.
    bool Play(int years, std::string& error);
    // The bot's last moves, oldest first, for the report of a failure.
    const std::deque<std::string>& RecentMoves() const { return recent_; }

    // One of its moves: through the settings to the start screen, a while there, and
    // continue: the table must come back as it was left. While the year's end settles
    // itself the settings must stay shut, also when it begins in the frame of the try.
    bool LeaveAndContinue(std::string& error);
    const SoakStats& Stats() const { return stats_; }

private:
    bool StartGame(std::string& error);
    bool Step(std::string& error);
    bool TryStackMove(std::string& error);
    bool TrySell(std::string& error, bool sellAnything);
    bool TryBuyBag(std::string& error);
    bool SellForLimit(std::string& error);
    // An animal (for a lone person) or a monster to drop the held persons on.
    Card* FightTarget(Card* held);
    Card* RandomMovableCard(bool forSale, bool sellAnything = false);
    bool Spacing(std::string& error);  // the press spacing between two moves
    void Note(const std::string& move);
    std::string Describe(Card* card);

    ScriptDriver& driver_;
    ember::Random random_;
    SoakStats stats_;
    std::deque<std::string> recent_;
    // The table as it was in the last frame the settings were open on it: what
    // the settings' return leaves.
    TableSnapshot leftTable_;
};

// `emberdeck --soak-years N`: the program's exit status (0 when every invariant held).
int RunSoak(int years, uint64_t seed, ember::Engine& engine, Game& game, ember::Platform& platform);

}  // namespace emberdeck
