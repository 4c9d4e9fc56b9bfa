// The audio manager: effect sounds by index, the two button sounds and the two
// background tunes, played on the engine's audio device by clip name (the member
// name of each index). It makes every clip with the game's synthesiser when it is
// created, and follows the music and sound switches through the volume events.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/kit/AudioIndex.h"

namespace ember {
class AudioDevice;
}

namespace emberdeck {

enum class BgMusisType { Login = 0, Game = 1 };

class BaseAudioMgr {
public:
    explicit BaseAudioMgr(ember::AudioDevice& device);
    virtual ~BaseAudioMgr();
    static BaseAudioMgr* ins;

    // Once on the effects player, over whatever is playing. An index outside the
    // table is logged and plays nothing.
    void Play(AudioIndex audioIndex);
    void Play(int audioIndex);
    void PlayNormalBtn();
    void PlayStoneBtn();
    // Sets the music player's clip and starts it from the beginning, looping.
    void PlayBgMusic(BgMusisType bgType);

    // The clips by name: one per AudioIndex, the buttons', the two tunes'.
    std::array<std::string, 24> audioClips;
    std::string normalBtnClip, stoneBtnClip, loginBgClip, gameBgClip;
    float musicVolume = 1, audioVolume = 1;  // what the players are set to

protected:
    ember::AudioDevice& device_;
    uint64_t musicEvent_ = 0, audioEvent_ = 0;
};

}  // namespace emberdeck
