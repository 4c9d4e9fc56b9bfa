// The audio manager (see BaseAudioMgr.h).
#include "game/kit/BaseAudioMgr.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "game/core/EventClass.h"
#include "game/kit/MusicComposer.h"
#include "game/kit/SoundBank.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

// Plays the game's effects and music on the audio device by clip name. Construction registers the
// clips and both pieces of music, then takes the volumes from the saved switches; later changes
// arrive through the volume events. FollowGame runs once a frame, turns a snapshot of the game
// into a tension and a fade, and compares it with the previous snapshot to fire one-time cues.
BaseAudioMgr* BaseAudioMgr::ins = nullptr;

BaseAudioMgr::BaseAudioMgr(ember::AudioDevice& device, uint64_t musicSeed) : device_(device) {
    ins = this;
    for (const ember::AudioClip& clip : SoundBank::MakeAll())
        device_.Register(clip);
    // Kept as a member as well as registered, because FollowGame sends the tension straight to
    // this composer.
    tableMusic_ = std::make_shared<MusicComposer>(MusicComposer::Piece::Table, musicSeed);
    device_.RegisterMusic(SoundNames::LoginBg, std::make_shared<MusicComposer>(
                                                   MusicComposer::Piece::StartScreen, musicSeed));
    device_.RegisterMusic(SoundNames::GameBg, tableMusic_);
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
        musicVolume = LocalDataMgr::Ins->GetMusicOn() ? 1.0f : 0.0f;
        audioVolume = LocalDataMgr::Ins->GetAudioOn() ? 1.0f : 0.0f;
    }
    // The values above were set without an event, so the device is told here; without saved
    // settings both stay at 1.
    device_.SetMusicVolume(musicVolume);
    device_.SetEffectVolume(audioVolume);
}

BaseAudioMgr::~BaseAudioMgr() {
    // Both handlers capture this, so they must be gone before the object is.
    EventClass::OnBgMusicVolumeChanged.Remove(musicEvent_);
    EventClass::OnAudioVolumeChanged.Remove(audioEvent_);
    if (ins == this)
        ins = nullptr;
}

void BaseAudioMgr::Play(AudioIndex audioIndex) {
    Play(static_cast<int>(audioIndex));
}

void BaseAudioMgr::Play(int audioIndex) {
    // Tested while still signed: a negative index cast to size_t would become a huge one.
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
    device_.PlayMusic(bgType == BgMusisType::Login ? loginBgClip : gameBgClip);
}

namespace {

constexpr float kLastMinute = 60;  // seconds: the year's end draws near
constexpr float kPausedFade = 0.35f;
constexpr float kGameOverFade = 0.25f;

}  // namespace

void BaseAudioMgr::FollowGame(const MusicMoment& m) {
    // Tension: a little more as the year runs, then climbing through its last minute;
    // a creature on the table keeps it high.
    float tension = 0;
    if (m.table && m.yearLength > 0) {
        const float run = std::clamp(m.yearRun / m.yearLength, 0.0f, 1.0f);
        const float left = m.yearLength - m.yearRun;
        tension = 0.3f * run;
        // With a 120 second year at second 90, left is 30: the run gives 0.225, this gives 0.5 +
        // 0.5 * 0.5 = 0.75, and the larger wins. Past the year's end left counts as 0, so tension
        // stops at 1.
        if (left < kLastMinute)
            tension = std::max(tension, 0.5f + 0.5f * (1 - std::max(left, 0.0f) / kLastMinute));
    }
    // A floor, not a fixed value: the last 30 seconds of a year still climb above it.
    if (m.table && m.riftOpen)
        tension = std::max(tension, 0.75f);
    if (tension != tension_) {
        tension_ = tension;
        tableMusic_->SetTension(tension);
    }
    // The first match wins: lost focus silences even a finished game, and game over outranks a
    // pause.
    float fade = 1;
    if (!m.focused)
        fade = 0;
    else if (m.table && m.gameOver)
        fade = kGameOverFade;
    else if (m.table && m.paused)
        fade = kPausedFade;
    if (fade != fade_) {
        fade_ = fade;
        device_.SetMusicFade(fade);
    }
    // The cues: a new year on the same table, and the moment the last person is lost.
    if (m.table && last_.table && m.year > last_.year && last_.year > 0)
        device_.PlayEffect(SoundNames::NewYearCue);
    if (m.table && m.gameOver && !last_.gameOver)
        device_.PlayEffect(SoundNames::GameOverCue);
    // Stored last, since the cues above need the previous frame's values to see a change.
    last_ = m;
}

}  // namespace emberdeck
