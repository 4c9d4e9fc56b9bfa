// The audio manager (see BaseAudioMgr.h).
#include "game/ui/BaseAudioMgr.h"

#include <iterator>

#include "engine/audio/Audio.h"

namespace emberdeck {

// Turns sound indexes and tune types into clip names for an audio device, which is held by
// reference and must outlive this object.
BaseAudioMgr* BaseAudioMgr::ins = nullptr;

BaseAudioMgr::BaseAudioMgr(ember::AudioDevice& device) : device_(device) { ins = this; }

BaseAudioMgr::~BaseAudioMgr() {
    if (ins == this) ins = nullptr;
}

const char* BaseAudioMgr::ClipName(AudioIndex index) {
    // The order must follow AudioIndex, since the value is the position: StackInGroup is 4 and
    // picks the fifth name.
    static constexpr const char* names[] = {
        "DayFinish",       "PersonDie",        "BuyCardBag",     "OpenCardBag",
        "StackInGroup",    "EatFood",          "Smoke",          "CreateCard",
        "IdeaCardDown",    "IdeaCardEmpty",    "PersonCardDown", "PersonCardEmpty",
        "BaseResBuildDown", "BaseResBuildEmpty", "OtherCardDown", "OtherCardEmpty",
        "CardBagDown",     "CardBagUp",        "GoldAddToBox",   "OpenTaskGroup",
        "TaskFinish",      "AttackHit",        "AttackMiss",     "ButtonClick",
    };
    int i = static_cast<int>(index);
    // A value cast from outside the enum, such as 24 with 24 names, gives an empty name instead of
    // reading past the array.
    if (i < 0 || i >= static_cast<int>(std::size(names))) return "";
    return names[i];
}

void BaseAudioMgr::Play(AudioIndex audioIndex) { device_.PlayEffect(ClipName(audioIndex)); }

void BaseAudioMgr::PlayBgMusic(BgMusisType bgType) {
    device_.PlayMusic(bgType == BgMusisType::Login ? "LoginBg" : "GameBg", true);
}

}  // namespace emberdeck
