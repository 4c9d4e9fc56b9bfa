// The audio manager: effect sounds by index, the two button sounds and the two
// background tunes, played on the engine's audio device by clip name (the member
// name of each index). It makes every clip with the game's synthesiser when it is
// created, and follows the music and sound switches through the volume events.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ember {
class AudioDevice;
}

namespace emberdeck {

enum class AudioIndex {
    DayFinish = 0,
    PersonDie = 1,
    BuyCardBag = 2,
    OpenCardBag = 3,
    StackInGroup = 4,
    EatFood = 5,
    Smoke = 6,
    CreateCard = 7,
    IdeaCardDown = 8,
    IdeaCardEmpty = 9,
    PersonCardDown = 10,
    PersonCardEmpty = 11,
    BaseResBuildDown = 12,
    BaseResBuildEmpty = 13,
    OtherCardDown = 14,
    OtherCardEmpty = 15,
    CardBagDown = 16,
    CardBagUp = 17,
    GoldAddToBox = 18,
    OpenTaskGroup = 19,
    TaskFinish = 20,
    AttackHit = 21,
    AttackMiss = 22,
    ButtonClick = 23,
};

enum class BgMusisType { Login = 0, Game = 1 };

class BaseAudioMgr {
public:
    explicit BaseAudioMgr(ember::AudioDevice& device);
    virtual ~BaseAudioMgr();
    static BaseAudioMgr* ins;

    // The clip name of an index: its member name ("StackInGroup").
    static const char* ClipName(AudioIndex index);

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
