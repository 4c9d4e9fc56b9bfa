// What a stack is busy with; kept on the stack's bottom card.
#pragma once

namespace emberdeck {

enum class CardAction {
    Idle = 0,
    ManHighMade = 1,
    ManLowMade = 2,
    NotManMade = 3,
    CombineNew = 4,
    AutoMade = 5,
    PersonAttackMonster = 6,
    CombineDestroyNew = 7,
    PersonAttackAnimal = 8,
    AnimalHitByPerson = 9,
};

}  // namespace emberdeck
