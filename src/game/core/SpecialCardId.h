// Card ids that carry behaviour of their own.
#pragma once

namespace emberdeck {

// Plain int constants rather than an enum, so they compare directly with ids held as int. Zero is
// a real card here (DiePerson), so it cannot stand for "no card". Idea has the same value as
// ConstID::Idea, and the two must change together.
struct SpecialCardId {
    static constexpr int DiePerson = 0;
    static constexpr int Baby = 1;
    static constexpr int Gold = 2;
    static constexpr int GoldBox = 3;
    static constexpr int FaZhen = 5;
    static constexpr int BigFaZhen = 6;
    static constexpr int MonsterDoor = 7;
    static constexpr int TravelShop = 8;
    static constexpr int RecoverLife = 10;
    static constexpr int BaoXiang = 12;
    static constexpr int Person = 1000;
    static constexpr int Grape = 2000;
    static constexpr int House = 3002;
    static constexpr int AnimalHouse = 3011;
    static constexpr int Market = 3012;
    static constexpr int Soil = 4003;
    static constexpr int DongQingMu = 5001;
    static constexpr int Wolf = 8005;
    static constexpr int Boss = 8008;
    static constexpr int Idea = 10000;
};

}  // namespace emberdeck
