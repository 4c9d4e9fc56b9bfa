// The music's watch (see MusicWatch.h).
#include "game/MusicWatch.h"

#include "game/core/CardType.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/economy/GameOverPanel.h"
#include "game/view/economy/GameUIMgr.h"

namespace emberdeck {

namespace {
// A creature coming out matters within half a second; looking at every card each
// frame would cost a big table more than the music is worth.
constexpr int kRiftCheckFrames = 30;
}  // namespace

void MusicWatch::Step(BaseAudioMgr& audio, bool onTable, bool focused) {
    MusicMoment m;
    m.focused = focused;
    const GameTimerMgr* timer = GameTimerMgr::Ins;
    m.table = onTable && timer && timer->isPlayingGame;
    if (m.table) {
        m.paused = timer->isPause;
        m.yearRun = timer->countCurYearTime;
        m.yearLength = timer->OneYearSeconds;
        m.year = timer->spendDays;
        const GameUIMgr* ui = GameUIMgr::Ins;
        m.gameOver = ui && ui->gameOverPanel && ui->gameOverPanel->root &&
                     ui->gameOverPanel->root->ActiveInHierarchy();
        if (--framesToRiftCheck_ <= 0) {
            framesToRiftCheck_ = kRiftCheckFrames;
            riftOpen_ = false;
            if (CardLifeLogic::Ins)
                for (const Card* c : CardLifeLogic::Ins->cardsList)
                    if (CardTypeOfId(c->Id()) == CardType::Monster) {
                        riftOpen_ = true;
                        break;
                    }
        }
        m.riftOpen = riftOpen_;
    }
    audio.FollowGame(m);
}

}  // namespace emberdeck
