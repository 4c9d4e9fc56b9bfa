// The smoke puff and the gold effect (see EffectMgr.h).
#include "game/kit/EffectMgr.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/kit/EconomySound.h"
#include "game/kit/PanelKit.h"

namespace emberdeck {

namespace {
// The puff: a few grey clouds, in card pixels, that swell and fade.
struct Cloud {
    ember::Vec2 offset;
    float size;
};
constexpr Cloud kClouds[] = {
    {{0, 0}, 230}, {{-90, 40}, 150}, {{95, 35}, 160}, {{-60, -70}, 140}, {{70, -65}, 150}};
constexpr ember::Color kSmoke{0.86f, 0.84f, 0.80f, 0.9f};
// Scales of each cloud at the start and end of the puff: the 230 cloud grows from 230 x 0.45 =
// 103.5 to 230 x 1.15 = 264.5.
constexpr float kSwellFrom = 0.45f;
constexpr float kSwellTo = 1.15f;
// Keep this below smokeLifeTime (1.5), or the puff is destroyed before its clouds have faded out.
constexpr float kFadeTime = 1.2f;

// The coins: glyphs thrown up and outwards from the box.
constexpr ember::Vec2 kCoinTargets[] = {{0, 230}, {-150, 180}, {150, 180}, {-80, 290}, {80, 290}};
constexpr float kCoinSize = 90;
constexpr float kCoinTime = 0.7f;
// Longer than kCoinTime, so the coins finish their flight 0.2 seconds before the burst is removed.
constexpr float kGoldLifeTime = 0.9f;

// The effect is gone once its animations have played.
void DestroyAfter(ember::Node* effect, float seconds) {
    // The effect may be destroyed by something else during the wait, so the callback holds a Ref
    // and tests it instead of keeping the bare pointer.
    ember::Ref<ember::Node> ref(effect);
    ember::Engine::Ins->tweens.Sequence(effect).AppendInterval(seconds).AppendCallback([ref] {
        if (ref)
            ember::Engine::Ins->world.Destroy(ref.Get());
    });
}
}  // namespace

EffectMgr* EffectMgr::Ins = nullptr;

EffectMgr::EffectMgr() : ember::Canvas("EffectMgr", ember::CanvasMode::World) {
    // The newest instance takes over Ins; the destructor clears it only if it still points to the
    // dying one, so a replacement stays registered.
    Ins = this;
    root = this;
    // Over the cards and the bags.
    sortOrder = 20;
    sortByDepth = false;
    SetLocalScale({GameConst::uiRootScale, GameConst::uiRootScale, 1});
}

EffectMgr::~EffectMgr() {
    if (Ins == this)
        Ins = nullptr;
}

// Needs a running engine. The returned node lives only for smokeLifeTime, so a caller must not
// keep the bare pointer longer.
ember::Node* EffectMgr::ShowSmokeEffect(ember::Vec3 pos, bool isBigSize) {
    PlayEconomySound(AudioIndex::Smoke);
    auto& engine = *ember::Engine::Ins;
    auto* puff = root->AddChild<ember::RectNode>("SmokeEffect");
    // The caller's z is ignored, so puffs at any table depth lie on the same plane.
    puff->SetPosition({pos.x, pos.y, kSmokeZ});
    const float s = isBigSize ? kBigScale : kSmallScale;
    puff->SetLocalScale({s, s, 1});
    for (const Cloud& c : kClouds) {
        auto* img = PanelKit::Img(puff, "cloud", c.offset, {c.size, c.size}, kSmoke, c.size / 2);
        img->SetLocalScale({kSwellFrom, kSwellFrom, 1});
        engine.tweens.Scale(img, {kSwellTo, kSwellTo, 1}, kFadeTime).SetEase(ember::Ease::OutQuad);
        engine.tweens.Fade(img, 0, kFadeTime).SetEase(ember::Ease::OutQuad);
    }
    // The lifetime is read at this moment; changing smokeLifeTime later affects only new puffs.
    DestroyAfter(puff, smokeLifeTime);
    return puff;
}

ember::Node* EffectMgr::ShowGoldEffect(ember::Vec3 pos) {
    auto& engine = *ember::Engine::Ins;
    auto* burst = root->AddChild<ember::RectNode>("GoldEffect");
    burst->SetPosition({pos.x, pos.y, kSmokeZ});
    // All coins start at the centre and fan out, one to each target.
    for (ember::Vec2 target : kCoinTargets) {
        auto* coin =
            PanelKit::Label(burst, "coin", {0, 0}, {kCoinSize, kCoinSize}, kCoinSize * 0.8f);
        coin->text = "🪙";
        coin->color = ember::Color::White();
        engine.tweens.LocalMove(coin, {target.x, target.y, 0}, kCoinTime)
            .SetEase(ember::Ease::OutQuad);
        // The move eases out while the fade is linear: at half time a coin has covered 75% of its
        // way and is still half visible.
        engine.tweens.Fade(coin, 0, kCoinTime).SetEase(ember::Ease::Linear);
    }
    DestroyAfter(burst, kGoldLifeTime);
    return burst;
}

}  // namespace emberdeck
