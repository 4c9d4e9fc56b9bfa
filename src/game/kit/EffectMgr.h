// The two small particle effects the table uses: the smoke puff where a card
// appears, vanishes or changes (wisps that rise, drift and fade), and the burst of
// coins and sparks thrown up over the gold box, falling back as they fade; and
// the mark of a strike that landed on a card. Both lie in a
// world canvas drawn over the cards and remove themselves when played.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace emberdeck {

class EffectMgr : public ember::Canvas {
public:
    EffectMgr();
    ~EffectMgr() override;
    static EffectMgr* Ins;

    ember::Node* root = nullptr;  // parent of the effects (this canvas)
    float smokeLifeTime = 1.5f;   // game seconds

    // A puff at the table position; every caller in the game asks for the small one.
    ember::Node* ShowSmokeEffect(ember::Vec3 pos, bool isBigSize);
    // Coins bursting out of the table position.
    ember::Node* ShowGoldEffect(ember::Vec3 pos);
    // A strike that landed: a slash of sparks across the struck card and the damage
    // rising off it.
    ember::Node* ShowHitEffect(ember::Vec3 pos, int damage);

    static constexpr const char* kCoinPicture = "Effect/1";  // the gold burst's coin
    static constexpr float kBigScale = 0.7f;
    static constexpr float kSmallScale = 0.6f;
    static constexpr float kSmokeZ = -0.2f;
};

}  // namespace emberdeck
