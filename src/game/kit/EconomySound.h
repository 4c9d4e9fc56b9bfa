// Effect sounds of the economy; silent while no audio manager exists.
#pragma once

#include "game/kit/BaseAudioMgr.h"

namespace emberdeck {

inline void PlayEconomySound(AudioIndex index) {
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->Play(index);
}

}  // namespace emberdeck
