// The gift of the break offer after a year's end: a card that grows with the
// years survived, laid on the table when the player watched the offer's advert.
#pragma once

namespace emberdeck {

class RestGift {
public:
    // The card given in this year, 0 for none (the first year gives nothing).
    static int CardIdFor(int spendDays);
    // Lays the gift of the running year on the table.
    static void Give();
};

}  // namespace emberdeck
