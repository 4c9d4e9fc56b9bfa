// Every sound clip of the game, made by the synthesiser at start-up: one effect clip
// per AudioIndex (named after its member), the two button clips and the music's two
// cues. The music itself is composed as it plays (MusicComposer), under the two names
// of the start screen's and the table's music.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"

namespace emberdeck {

namespace SoundNames {
inline constexpr const char* NormalBtn = "NormalBtn";
inline constexpr const char* StoneBtn = "StoneBtn";
inline constexpr const char* LoginBg = "LoginBg";
inline constexpr const char* GameBg = "GameBg";
inline constexpr const char* NewYearCue = "NewYearCue";
inline constexpr const char* GameOverCue = "GameOverCue";
}  // namespace SoundNames

namespace SoundBank {

// The 24 effect clips in AudioIndex order, then the button clips, then the cues.
std::vector<ember::AudioClip> MakeAll();

}  // namespace SoundBank
}  // namespace emberdeck
