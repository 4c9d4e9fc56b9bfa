// Every sound of the game, made by the synthesiser at start-up: one effect clip
// per AudioIndex (named after its member), the two button clips and the two
// looping tunes of the start screen and the table.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"

namespace emberdeck {

namespace SoundNames {
inline constexpr const char* NormalBtn = "NormalBtn";
inline constexpr const char* StoneBtn = "StoneBtn";
inline constexpr const char* LoginBg = "LoginBg";
inline constexpr const char* GameBg = "GameBg";
}  // namespace SoundNames

namespace SoundBank {

// The 24 effect clips in AudioIndex order, then the button clips, then the tunes.
std::vector<ember::AudioClip> MakeAll();

}  // namespace SoundBank
}  // namespace emberdeck
