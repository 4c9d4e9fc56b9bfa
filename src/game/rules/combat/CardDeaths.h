// Deaths in fights: a person leaves a dead person card behind (and the game ends
// with the last person), a dead animal or monster leaves what its death row
// draws, and one the death table cannot take away gets up again. The fights call
// these when a strike leaves a card without hit points; the cards themselves come
// and go through the life of cards (CardLifeLogic).
#pragma once

namespace emberdeck {

class Card;

class CardDeaths {
public:
    static void KillPerson(Card* person);
    static void KilledMonster(Card* monster);
    static void KillNotManCard(Card* card);

private:
    static void GetUpWhole(Card* card);
};

}  // namespace emberdeck
