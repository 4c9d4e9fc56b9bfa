// The clip names of the effect sounds (see AudioIndex.h).
#include "game/kit/AudioIndex.h"

#include <iterator>

namespace emberdeck {

// Looks the name up by the enum's number, so the array must keep the enum's order: StackInGroup is
// 4 and names[4] is "StackInGroup". A number below 0 or above 23 gives an empty string instead of
// reading outside the array.
const char* AudioClipName(AudioIndex index) {
    static constexpr const char* names[] = {
        "DayFinish",        "PersonDie",         "BuyCardBag",     "OpenCardBag",
        "StackInGroup",     "EatFood",           "Smoke",          "CreateCard",
        "IdeaCardDown",     "IdeaCardEmpty",     "PersonCardDown", "PersonCardEmpty",
        "BaseResBuildDown", "BaseResBuildEmpty", "OtherCardDown",  "OtherCardEmpty",
        "CardBagDown",      "CardBagUp",         "GoldAddToBox",   "OpenTaskGroup",
        "TaskFinish",       "AttackHit",         "AttackMiss",     "ButtonClick",
    };
    int i = static_cast<int>(index);
    if (i < 0 || i >= static_cast<int>(std::size(names)))
        return "";
    return names[i];
}

}  // namespace emberdeck
