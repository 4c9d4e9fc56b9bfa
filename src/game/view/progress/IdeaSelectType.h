// The filters of the idea list, by card class: buildings, people, resources,
// food, and everything else under Other.
#pragma once

namespace emberdeck {

enum class IdeaSelectType { All = 0, Building = 1, Man = 2, Resource = 3, Food = 4, Other = 5 };
inline constexpr int kIdeaSelectTypeCount = 6;

// The card classes of the encyclopedia's categories, by the names the game uses.
enum class CardBaiKeType {
    Building = 1,
    Man = 2,
    Resource = 3,
    Idea = 4,
    Food = 5,
    Being = 6,
    Place = 7
};

// Whether a card of that class is listed under the filter.
constexpr bool PassesIdeaFilter(int cardClass, IdeaSelectType t) {
    switch (t) {
        case IdeaSelectType::All:
            return true;
        case IdeaSelectType::Building:
            return cardClass == int(CardBaiKeType::Building);
        case IdeaSelectType::Man:
            return cardClass == int(CardBaiKeType::Man);
        case IdeaSelectType::Resource:
            return cardClass == int(CardBaiKeType::Resource);
        case IdeaSelectType::Food:
            return cardClass == int(CardBaiKeType::Food);
        case IdeaSelectType::Other:
            return cardClass != int(CardBaiKeType::Building) &&
                   cardClass != int(CardBaiKeType::Man) &&
                   cardClass != int(CardBaiKeType::Resource) &&
                   cardClass != int(CardBaiKeType::Food);
    }
    return false;
}

}  // namespace emberdeck
