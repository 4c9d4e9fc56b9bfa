// The audio manager: effect sounds by index and the two background tunes, played
// on the engine's audio device by clip name (the member name of each index).
#pragma once

#include <cstdint>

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

    void Play(AudioIndex audioIndex);
    void PlayBgMusic(BgMusisType bgType);

protected:
    ember::AudioDevice& device_;
};

}  // namespace emberdeck
