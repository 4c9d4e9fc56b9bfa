// What the music follows, gathered once a frame from the rules and the screens: whether
// a game is on the table and runs, how much of its year has run, whether a creature is
// out, whether the last person is lost, and whether the window has the player's
// attention. The audio manager decides what the music does with it.
#pragma once

namespace emberdeck {

class BaseAudioMgr;

class MusicWatch {
public:
    void Step(BaseAudioMgr& audio, bool onTable, bool focused);

private:
    int framesToRiftCheck_ = 0;
    bool riftOpen_ = false;
};

}  // namespace emberdeck
