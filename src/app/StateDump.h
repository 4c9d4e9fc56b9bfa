// The state dump of the headless driver: the whole running game as one JSON
// object (clock, counters, every card with its stack links and action, which
// panels are shown, and the errors logged since the previous dump).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace emberdeck {

class Card;
class Game;

// Numbers cards in the order the driver first sees them. A card keeps its number
// for the whole run; numbers are never reused, since the life tokens are held.
class CardUids {
public:
    int Of(const Card* card);
    // Numbers every live card not seen yet, in the card list's order.
    void See();

private:
    std::unordered_map<const ember::LifeToken*, int> ids_;
    std::vector<std::shared_ptr<ember::LifeToken>> held_;
    int next_ = 1;
};

// Takes the errors logged since the previous dump.
std::string DumpState(const Game& game, CardUids& uids);

// The name of a CardAction member ("Idle", "ManLowMade", ...).
const char* CardActionName(int action);

}  // namespace emberdeck
