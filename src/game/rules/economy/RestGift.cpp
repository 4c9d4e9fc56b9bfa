// The break offer's gift (see RestGift.h).
#include "game/rules/economy/RestGift.h"

#include "game/config/ContentIds.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

namespace {
// The gift by year: from the first year it applies to, the card.
struct Gift {
    int fromYear;
    int cardId;
};
constexpr Gift kGifts[] = {{25, ContentIds::RestResources[2]},
                           {19, ContentIds::RestResources[1]},
                           {13, ContentIds::RestResources[0]},
                           {7, ContentIds::RestFood},
                           {2, SpecialCardId::Grape}};
}  // namespace

int RestGift::CardIdFor(int spendDays) {
    for (const Gift& g : kGifts)
        if (spendDays >= g.fromYear)
            return g.cardId;
    return 0;
}

void RestGift::Give() {
    const int year = GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : 0;
    const int cardId = CardIdFor(year);
    if (cardId == 0 || !StackSceneMgr::Ins)
        return;
    StackSceneMgr::Ins->CreateANewCard({0, 0, 0}, cardId, nullptr);
}

}  // namespace emberdeck
