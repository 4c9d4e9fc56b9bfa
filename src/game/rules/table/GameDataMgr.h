// The counters of the game in progress (cards, persons, gold, food, food needed,
// card limit, the person the monsters hunt).
#pragma once

#include "engine/core/Object.h"
#include "game/save/LD_Card.h"

namespace emberdeck {

class Card;

class GameDataMgr {
public:
    GameDataMgr();
    ~GameDataMgr();
    static GameDataMgr* Ins;

    int curChapter = 1;
    LD_Card localCardsData;
    int cardsAmount = 0;
    int personAmount = 0;
    int goldAmount = 0;
    int foodAmount = 0;
    int needFoodAmount = 0;
    int cardAmountLimit = 0;
    ember::Ref<Card> lockedPerson;

    // The counters of a fresh game; then, but in the tutorial, the saved ones of
    // a continued game (ChapterStart sets a game up in this order).
    void InitChapterData();
    void LoadDatasFromLocal();

    void AddCardsAmount(int addValue);
    void AddPersonAmount(int addPerson, int addNeedFood);
    void AddFoodAmount(int addValue);
    void AddCardLimitAmount(int addAmount);
    void AddGoldAmount(int addValue);
};

}  // namespace emberdeck
