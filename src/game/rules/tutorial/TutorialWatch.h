// What the scripted first game watches: the rules (and the HUD's idea panels) tell
// it what the player just did, so the running step can move on, and ask it the
// two things only its script knows (whether selling is taught now, whether a year
// ends in a meal). Each call does nothing unless the tutorial runs.
// TutorialMgr (src/game/view/tutorial) fills Ins in its constructor and clears it
// in its destructor; callers check Ins for null (tests build games without it).
#pragma once

namespace emberdeck {

class CardFactory;

class TutorialWatch {
public:
    static inline TutorialWatch* Ins = nullptr;

    // ---- the table ----
    virtual void OnDoCardAction() = 0;             // a stack began a timed action
    virtual void OnManLowMade(int srcCardId) = 0;  // a person gathered from srcCardId
    virtual void OnManHighMade(int cardId) = 0;    // a person's work made cardId
    virtual void OnCombineNew(int cardId) = 0;     // a combination made cardId
    virtual void OnSellAction(int sellId) = 0;     // a stack with root sellId was sold
    virtual void OnUpdateGoldAmount(int goldAmount) = 0;
    // A bought bag has landed on the table and waits to be tapped; then tapped;
    // then it has thrown out all its cards.
    virtual void OnBuyCardBag(CardFactory* cardFactoryTrans) = 0;
    virtual void HideFingerClickAnimation() = 0;
    virtual void OnBagThrown() = 0;
    // ---- fights and lives ----
    // The last person died: true when the tutorial runs and its script takes the
    // death over (there is no game over then).
    virtual bool OnPersonDie() = 0;
    virtual void KilledMonster() = 0;
    virtual void OnShowRecoverSDKPanel() = 0;  // the revive opened the ad-or-stones gate
    virtual void OnPersonRevived() = 0;        // a dead person came back at the altar
    // ---- the HUD: the idea step's guided clicks ----
    virtual void ShowClickIdeaTabBtn() = 0;      // the left arrow opened the left info panel
    virtual void ShowClickIdeaXiaoFaZhen() = 0;  // the idea tab was opened
    virtual void ShowClickApplyIdeaBtn() = 0;    // an idea's row was picked
    virtual void ShowCloseLeftIdeaPanel() = 0;   // the apply button was pressed
    virtual void ShowCombineXiaoFaZhen() = 0;    // the player closed the left info panel
    // ---- questions ----
    // The year clock reached the end of a year: true when the meal runs (always,
    // unless the tutorial runs); otherwise the tutorial's current step starts again
    // and the clock stops.
    virtual bool OnYearEnd() = 0;
    // Whether cards may be sold now: always, but while the tutorial runs only in
    // the step that teaches it.
    virtual bool IsSellingAllowed() const = 0;

protected:
    TutorialWatch() = default;
    ~TutorialWatch() = default;
};

}  // namespace emberdeck
