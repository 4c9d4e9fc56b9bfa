// The switch between the start screen and the table: new game, continue, and the
// way back to the start screen. Whether a card is held is the table's own
// (CardHold).
#pragma once

#include "game/core/Answering.h"
#include "game/view/economy/TableExit.h"

namespace ember {
class Node;
}

namespace emberdeck {

class GameMgr : public TableExit {
public:
    GameMgr();
    ~GameMgr();
    static GameMgr* Ins;

    ember::Node* loginPanel = nullptr;
    ember::Node* stackSceneRoot = nullptr;
    ember::Node* gameUICanvasObj = nullptr;
    ember::Node* gameUIObj = nullptr;
    ember::Node* continueLastBtn = nullptr;
    int lastGameDay = -1;

    // When the main scene starts: the data, then the start screen's buttons.
    void Start();
    void InitData();
    void InitShow();
    void StartNewGame();
    void StartLastGame();
    void ReturnToLogin() override;
    void ClearGameTempCache();

private:
    void ShowTable(bool show);

    Answering<TableExit> answeringTableExit_{this};
};

}  // namespace emberdeck
