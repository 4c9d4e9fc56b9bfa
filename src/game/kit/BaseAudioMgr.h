// The audio manager: effect sounds by index, the two button sounds, and the music of
// the start screen and of the table, played on the engine's audio device by name (the
// member name of each index). It makes every clip with the game's synthesiser when it
// is created, composes the music as it plays (MusicComposer), follows the music and
// sound switches through the volume events, and follows the game once a frame: calmer
// early in a year, tenser in its last minute and while a rift is open, a cue at the new
// year and at the game's end, faded under a pause and while the window is away.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/kit/AudioIndex.h"

namespace ember {
class AudioDevice;
}

namespace emberdeck {

class MusicComposer;

enum class BgMusisType { Login = 0, Game = 1 };

// What the music follows, gathered by the game once a frame.
struct MusicMoment {
    bool table = false;     // a game is on the table (else the start screen)
    bool paused = false;    // a panel holds the game
    bool focused = true;    // the window has the player's attention
    float yearRun = 0;      // seconds of the year run so far...
    float yearLength = 0;   // ...of its length (0: no year runs)
    bool riftOpen = false;  // a creature is out on the table
    int year = 0;           // the year of the game (0 off the table)
    bool gameOver = false;  // no person is left
};

class BaseAudioMgr {
public:
    // musicSeed: the arrangement the music starts from (a new one for every launch).
    BaseAudioMgr(ember::AudioDevice& device, uint64_t musicSeed);
    virtual ~BaseAudioMgr();
    static BaseAudioMgr* ins;

    // Once on the effects player, over whatever is playing. An index outside the
    // table is logged and plays nothing.
    void Play(AudioIndex audioIndex);
    void Play(int audioIndex);
    void PlayNormalBtn();
    void PlayStoneBtn();
    // The start screen's or the table's music, crossfaded from what played.
    void PlayBgMusic(BgMusisType bgType);
    // Follows the game (once a frame; cheap when nothing changed).
    void FollowGame(const MusicMoment& moment);
    // How tense the table's music is now, 0..1 (tests and the offline renderer read it).
    float Tension() const { return tension_; }

    // The clips by name: one per AudioIndex, the buttons', the two pieces of music'.
    std::array<std::string, 24> audioClips;
    std::string normalBtnClip, stoneBtnClip, loginBgClip, gameBgClip;
    float musicVolume = 1, audioVolume = 1;  // what the players are set to

protected:
    ember::AudioDevice& device_;
    uint64_t musicEvent_ = 0, audioEvent_ = 0;
    std::shared_ptr<MusicComposer> tableMusic_;
    float tension_ = 0, fade_ = 1;
    MusicMoment last_;
};

}  // namespace emberdeck
