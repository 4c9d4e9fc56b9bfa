// The kind of a card, which follows from its id range alone. Kept header-only so
// the card table loader can fill each record's kind while it reads.
#pragma once

namespace emberdeck {

enum class CardType {
    Unknow = -1,
    Special = 0,
    Person = 1,
    Food = 2,
    Buildings = 3,
    BaseRes = 4,
    HightRes = 5,
    ExplorePlace = 6,
    Animal = 7,
    Monster = 8,
    Idea = 9,
};

// 0-999 special, then one kind per thousand up to 8999; 10000-19999 ideas.
constexpr CardType CardTypeOfId(int cardId) {
    if (cardId < 0)
        return CardType::Unknow;
    if (cardId <= 999)
        return CardType::Special;
    if (cardId <= 8999)
        return static_cast<CardType>(cardId / 1000);
    if (cardId >= 10000 && cardId <= 19999)
        return CardType::Idea;
    return CardType::Unknow;
}

}  // namespace emberdeck
