// The smoke puff and the gold effect (see EffectMgr.h).
#include "game/kit/EffectMgr.h"

#include <cmath>
#include <random>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/kit/EconomySound.h"
#include "game/kit/PanelKit.h"

namespace emberdeck {

namespace {
// The puff: soft grey wisps, in card pixels, that rise, drift apart, swell and fade.
constexpr int kWisps = 14;
constexpr ember::Color kSmoke{0.86f, 0.84f, 0.80f, 0.85f};
constexpr float kWispMin = 50, kWispMax = 120;  // sizes
constexpr float kWispSpread = 90;               // how far from the middle they start
constexpr float kWispRise = 160;                // how far up they drift at most
constexpr float kSwellTo = 1.9f;
// Keep this below smokeLifeTime (1.5), or the puff is destroyed before its clouds have faded out.
constexpr float kFadeTime = 1.2f;

// The gold: coins and sparks thrown up out of the box, falling back as they fade.
constexpr int kCoins = 9, kSparks = 14;
constexpr float kCoinSize = 56, kSparkSize = 14;
constexpr float kThrowMin = 420, kThrowMax = 760;  // card pixels a second
constexpr float kGravity = -1500;                  // card pixels a second, each second
constexpr float kCoinTime = 0.8f;
constexpr float kGoldLifeTime = 0.9f;
constexpr ember::Color kSpark{1.0f, 0.86f, 0.35f, 1};

// The strike: a slash of hot sparks across the card and the damage rising off it.
constexpr int kSlashSparks = 12;
constexpr float kSlashLength = 220;  // card pixels, corner to corner
constexpr ember::Color kSlash{1.0f, 0.93f, 0.75f, 1};
constexpr ember::Color kBlood{0.92f, 0.22f, 0.18f, 1};
constexpr float kHitTime = 0.55f;
constexpr float kDamageFont = 64, kDamageRise = 110;

// The effects' own dice: the look of a puff must never move the rules' random stream.
float Roll(float lo, float hi) {
    static std::minstd_rand dice(20240613u);
    return lo + (hi - lo) * std::uniform_real_distribution<float>(0, 1)(dice);
}

// A particle thrown from where it is at velocity v, falling under gravity g, for seconds.
void Throw(ember::Node* particle, ember::Vec2 v, float g, float seconds) {
    ember::Ref<ember::Node> ref(particle);
    const ember::Vec3 from = particle->LocalPosition();
    ember::Engine::Ins->tweens.Value(particle, 0, seconds, seconds, [ref, from, v, g](float t) {
        if (ref)
            ref->SetLocalPosition({from.x + v.x * t, from.y + v.y * t + 0.5f * g * t * t, 0});
    });
}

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

ember::Node* EffectMgr::ShowSmokeEffect(ember::Vec3 pos, bool isBigSize) {
    PlayEconomySound(AudioIndex::Smoke);
    auto& engine = *ember::Engine::Ins;
    auto* puff = root->AddChild<ember::RectNode>("SmokeEffect");
    puff->SetPosition({pos.x, pos.y, kSmokeZ});
    const float s = isBigSize ? kBigScale : kSmallScale;
    puff->SetLocalScale({s, s, 1});
    for (int i = 0; i < kWisps; ++i) {
        const float size = Roll(kWispMin, kWispMax);
        const ember::Vec2 at{Roll(-kWispSpread, kWispSpread),
                             Roll(-kWispSpread, kWispSpread) * 0.6f};
        auto* wisp = PanelKit::Img(puff, "wisp", at, {size, size}, kSmoke, size / 2);
        wisp->color.a *= Roll(0.6f, 1.0f);
        wisp->SetLocalScale({0.5f, 0.5f, 1});
        const float life = kFadeTime * Roll(0.7f, 1.0f);
        const ember::Vec3 to{at.x * 1.6f, at.y + Roll(kWispRise * 0.4f, kWispRise), 0};
        engine.tweens.LocalMove(wisp, to, life).SetEase(ember::Ease::OutQuad);
        engine.tweens.Scale(wisp, {kSwellTo, kSwellTo, 1}, life).SetEase(ember::Ease::OutQuad);
        engine.tweens.Fade(wisp, 0, life).SetEase(ember::Ease::Linear);
    }
    DestroyAfter(puff, smokeLifeTime);
    return puff;
}

ember::Node* EffectMgr::ShowGoldEffect(ember::Vec3 pos) {
    auto& engine = *ember::Engine::Ins;
    auto* burst = root->AddChild<ember::RectNode>("GoldEffect");
    burst->SetPosition({pos.x, pos.y, kSmokeZ});
    for (int i = 0; i < kCoins + kSparks; ++i) {
        const bool coin = i < kCoins;
        const float size = coin ? kCoinSize * Roll(0.8f, 1.1f) : kSparkSize * Roll(0.6f, 1.3f);
        auto* p = PanelKit::Img(burst, coin ? "coin" : "spark", {0, 0}, {size, size},
                                coin ? ember::Color::White() : kSpark, size / 2);
        if (coin)
            p->sprite = EffectMgr::kCoinPicture;
        // Up and outwards, within a cone about the upright.
        const float angle = Roll(-0.7f, 0.7f), speed = Roll(kThrowMin, kThrowMax);
        const float life = kCoinTime * Roll(0.75f, 1.0f);
        Throw(p, {std::sin(angle) * speed, std::cos(angle) * speed}, kGravity, life);
        engine.tweens.Fade(p, 0, life).SetEase(ember::Ease::Linear);
    }
    DestroyAfter(burst, kGoldLifeTime);
    return burst;
}

ember::Node* EffectMgr::ShowHitEffect(ember::Vec3 pos, int damage) {
    auto& engine = *ember::Engine::Ins;
    auto* hit = root->AddChild<ember::RectNode>("HitEffect");
    hit->SetPosition({pos.x, pos.y, kSmokeZ});
    // The slash: sparks along a diagonal, flung out from it as they fade.
    for (int i = 0; i < kSlashSparks; ++i) {
        const float along = (float(i) / (kSlashSparks - 1) - 0.5f) * kSlashLength;
        const float size = kSparkSize * Roll(0.7f, 1.6f);
        auto* p = PanelKit::Img(hit, "spark", {along, -along * 0.8f}, {size, size},
                                i % 3 ? kSlash : kBlood, size / 2);
        const float speed = Roll(kThrowMin * 0.4f, kThrowMin);
        const float side = i % 2 ? 1.0f : -1.0f;
        Throw(p, {side * speed * 0.6f, side * speed * 0.75f}, 0, kHitTime);
        engine.tweens.Fade(p, 0, kHitTime).SetEase(ember::Ease::OutQuad);
    }
    if (damage > 0) {
        auto* number = PanelKit::Label(hit, "damage", {0, 20}, {200, 90}, kDamageFont, kBlood,
                                       "-" + std::to_string(damage));
        number->bold = true;
        number->outlineColor = ember::Color{0, 0, 0, 0.7f};
        number->outlineWidth = 4;
        engine.tweens.LocalMove(number, {0, 20 + kDamageRise, 0}, kHitTime * 1.4f)
            .SetEase(ember::Ease::OutQuad);
        engine.tweens.Fade(number, 0, kHitTime * 1.4f).SetEase(ember::Ease::Linear);
    }
    DestroyAfter(hit, kHitTime * 1.5f);
    return hit;
}

}  // namespace emberdeck
