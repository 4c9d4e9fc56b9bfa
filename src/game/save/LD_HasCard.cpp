// The encyclopedia's record (see LD_HasCard.h).
#include "game/save/LD_HasCard.h"

#include "game/core/EventClass.h"
#include "game/save/LocalKeys.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

// Loads the ids of the cards seen so far and, outside the tutorial, records and announces each new
// one.
void LD_HasCard::Init() {
    SaveStore& m = *SaveStore::Ins;
    cardIdList.Load(m.store, m.GetKey(LocalKeys::HasCard));
}

void LD_HasCard::Append(int cardId) {
    SaveStore& m = *SaveStore::Ins;
    if (m.IsTutorialShowing())
        return;
    // A card seen before stops here, so a repeat fires no OnGotNewCard.
    if (!cardIdList.Append(m.store, m.GetKey(LocalKeys::HasCard), cardId))
        return;
    m.SaveThisFrame();
    EventClass::OnGotNewCard.Invoke(cardId);
}

}  // namespace emberdeck
