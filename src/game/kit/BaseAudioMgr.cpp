// The audio manager (see BaseAudioMgr.h).
#include "game/kit/BaseAudioMgr.h"

#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "game/core/EventClass.h"
#include "game/kit/SoundBank.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

// Connects the game's sounds to an audio device. The constructor registers the synthesised clips,
// fills in their names and subscribes to the volume events; after that, each play method only
// picks a name and passes it on. The device is held by reference and must outlive the manager.
BaseAudioMgr* BaseAudioMgr::ins = nullptr;

BaseAudioMgr::BaseAudioMgr(ember::AudioDevice& device) : device_(device) {
    ins = this;
    for (const ember::AudioClip& clip : SoundBank::MakeAll())
        device_.Register(clip);
    // The array's size sets how many effects can be played, so a new AudioIndex member needs a
    // larger array as well as a name.
    for (size_t i = 0; i < audioClips.size(); ++i)
        audioClips[i] = AudioClipName(static_cast<AudioIndex>(i));
    normalBtnClip = SoundNames::NormalBtn;
    stoneBtnClip = SoundNames::StoneBtn;
    loginBgClip = SoundNames::LoginBg;
    gameBgClip = SoundNames::GameBg;

    musicEvent_ = EventClass::OnBgMusicVolumeChanged.Add([this](float v) {
        musicVolume = v;
        device_.SetMusicVolume(v);
    });
    audioEvent_ = EventClass::OnAudioVolumeChanged.Add([this](float v) {
        audioVolume = v;
        device_.SetEffectVolume(v);
    });
    // Volume is all or nothing: full when the switch is on, silent when off.
    if (LocalDataMgr::Ins) {
        // The events report later changes only, so the starting state is read from the save here.
        // Without a save both volumes stay at 1.
        musicVolume = LocalDataMgr::Ins->GetMusicOn() ? 1.0f : 0.0f;
        audioVolume = LocalDataMgr::Ins->GetAudioOn() ? 1.0f : 0.0f;
    }
    device_.SetMusicVolume(musicVolume);
    device_.SetEffectVolume(audioVolume);
}

BaseAudioMgr::~BaseAudioMgr() {
    // Both callbacks capture this and must be detached before the manager goes.
    EventClass::OnBgMusicVolumeChanged.Remove(musicEvent_);
    EventClass::OnAudioVolumeChanged.Remove(audioEvent_);
    if (ins == this)
        ins = nullptr;
}

void BaseAudioMgr::Play(AudioIndex audioIndex) {
    Play(static_cast<int>(audioIndex));
}

void BaseAudioMgr::Play(int audioIndex) {
    // With 24 clips, 23 is the last valid index; -1 and 24 are both refused.
    if (audioIndex < 0 || audioIndex >= static_cast<int>(audioClips.size())) {
        ember::Log::ErrorOnce("no sound for the index " + std::to_string(audioIndex));
        return;
    }
    device_.PlayEffect(audioClips[static_cast<size_t>(audioIndex)]);
}

void BaseAudioMgr::PlayNormalBtn() {
    device_.PlayEffect(normalBtnClip);
}

void BaseAudioMgr::PlayStoneBtn() {
    device_.PlayEffect(stoneBtnClip);
}

void BaseAudioMgr::PlayBgMusic(BgMusisType bgType) {
    device_.PlayMusic(bgType == BgMusisType::Login ? loginBgClip : gameBgClip, true);
}

}  // namespace emberdeck
