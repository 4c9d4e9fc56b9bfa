// The encyclopedia: every card id that ever appeared on the table ("HasCard").
#pragma once

#include "game/save/IdList.h"

namespace emberdeck {

class LD_HasCard {
public:
    void Init();  // reads the list, replacing what is held
    void Append(int cardId);
    bool IsGotCard(int cardId) const { return cardIdList.Contains(cardId); }

    IdList cardIdList;  // ids and LocalValue
};

}  // namespace emberdeck
