// The effect sounds of the game by index, and the clip name of each: its member
// name. The audio manager plays them (BaseAudioMgr), the synthesiser makes a clip
// of each under that name (SoundBank).
#pragma once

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

// The clip name of an index: its member name ("StackInGroup"); empty outside the table.
const char* AudioClipName(AudioIndex index);

}  // namespace emberdeck
