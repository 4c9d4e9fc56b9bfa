// The starting pack of a new game (see StartCardFactory.h).
#include "game/rules/economy/StartCardFactory.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/kit/CardPicture.h"
#include "game/kit/EconomySound.h"
#include "game/kit/EffectMgr.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/CardFactory.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardThrowPos.h"

namespace emberdeck {

namespace {
constexpr ember::Color kFace{0.80f, 0.30f, 0.22f, 1};  // a wrapped parcel
constexpr ember::Color kRibbon{0.98f, 0.82f, 0.30f, 1};
constexpr ember::Color kText = ember::Color::White();
constexpr ember::Vec2 kRibbonSize{0.14f, 1};
constexpr ember::Vec2 kPicturePos{0, 0.08f};
constexpr ember::Vec2 kPictureSize{0.5f, 0.5f};
// The starting bundle is drawn as the bag with no number of its own.
constexpr int kStartBundlePicture = 0;
constexpr ember::Vec2 kCountPos{0, -0.34f};
constexpr ember::Vec2 kCountSize{0.5f, 0.16f};
constexpr float kCountFont = 0.13f;
// The middle row stays free: the pack's cards fan out above and below it.
const std::vector<CardThrowDir> kThrowDirs = {CardThrowDir::Top0,    CardThrowDir::Top1,
                                              CardThrowDir::Top2,    CardThrowDir::Bottom4,
                                              CardThrowDir::Bottom5, CardThrowDir::Bottom6};
// The slots of a pack of `count` cards around `from`: the six of the two rows
// first, then the rows grow outwards, a column to each side at a time, top and
// bottom, as far as the table reaches, so that no card lands on another; a pack
// larger than that goes round the slots again.
std::vector<ember::Vec3> ThrowSlots(ember::Vec3 from, size_t count) {
    std::vector<ember::Vec3> slots;
    CardThrowPos::GetThrowPosList(from, slots, &kThrowDirs);
    const ember::Vec3 top = CardThrowPos::SlotOf(from, CardThrowDir::Top1);
    const ember::Vec3 bottom = CardThrowPos::SlotOf(from, CardThrowDir::Bottom5);
    for (int column = 2; slots.size() < count; ++column) {
        const float dx = column * GameConst::throwSizeX;
        const bool right = from.x + dx <= GameConst::gameRegionRightX;
        const bool left = from.x - dx >= GameConst::gameRegionLeftX;
        if (!right && !left)
            break;
        for (ember::Vec3 row : {top, bottom}) {
            if (right)
                slots.push_back({row.x + dx, row.y, 0});
            if (left)
                slots.push_back({row.x - dx, row.y, 0});
        }
    }
    for (size_t i = 0; slots.size() < count; ++i)
        slots.push_back(slots[i]);
    return slots;
}

}  // namespace

StartCardFactory::StartCardFactory() : ember::RectNode("StartCardFactory") {
    SetSize({1, 1});
    SetLocalScale(initScale);
    auto* face = CardFactory::MakeFace(this, kFace);
    PanelKit::Img(face, "ribbon", {0, 0}, kRibbonSize, kRibbon);
    PanelKit::Img(face, "picture", kPicturePos, kPictureSize, ember::Color::White())->sprite =
        CardPicture::CardBagPath(kStartBundlePicture);
    cardsAmountText = CardFactory::MakeCountText(face, kCountPos, kCountSize, kCountFont);
    body = CardFactory::MakeBody(this, false);
    if (body)
        body->SetEnabled(false);
    SetActive(false);
}

StartCardFactory::~StartCardFactory() {
    OnDestroy();
}

void StartCardFactory::OnDestroy() {
    CardFactory::DestroyBody(body);
}

void StartCardFactory::Show(std::vector<int> cards) {
    SetActive(true);
    SetPosition(homePos);
    if (body)
        body->SetEnabled(true);
    cardsList = std::move(cards);
    isClicked = false;
    cardsAmountText->text = std::to_string(cardsList.size());
}

void StartCardFactory::Hide() {
    if (body)
        body->SetEnabled(false);
    SetActive(false);
}

void StartCardFactory::ClearTemp() {
    ember::Engine::Ins->routines.StopAll(this);
    isClicked = false;
    hurried_ = 0;
    Hide();
}

void StartCardFactory::OnPointerDown(const ember::PointerEvent&) {
    if (isClicked) {
        // The player taps for the next card: it comes without the wait.
        ++hurried_;
        return;
    }
    isClicked = true;
    hurried_ = 0;
    const ember::Vec3 p = Position();
    SetPosition({p.x, p.y, hoverZ});
    PlayEconomySound(AudioIndex::OpenCardBag);
    ember::Engine::Ins->routines.Start(this, CreateInitCards_Cor());
}

void StartCardFactory::OnPointerUp(const ember::PointerEvent&) {
    const ember::Vec3 p = Position();
    SetPosition({p.x, p.y, 0});
}

ember::Routine StartCardFactory::CreateInitCards_Cor() {
    auto& engine = *ember::Engine::Ins;
    const ember::Vec3 from = Position();
    const std::vector<int> ids = cardsList;
    const std::vector<ember::Vec3> slots = ThrowSlots(from, ids.size());
    for (size_t n = 0; n < ids.size(); ++n) {
        Card* card =
            CardLifeLogic::Ins ? CardLifeLogic::Ins->New(from, ids[n], nullptr, false) : nullptr;
        // A gold coin becomes gold, not a card: straight on to the next id.
        if (!card)
            continue;
        const ember::Vec3 target = n < slots.size() ? slots[n] : from;
        if (n + 1 == ids.size()) {
            Hide();
            if (EffectMgr::Ins)
                EffectMgr::Ins->ShowSmokeEffect(from, false);
        }
        const int left = int(ids.size() - n - 1);
        ember::Ref<StartCardFactory> self(this);
        CardLogic::PlayNewCardAnimation(
            card, from, target,
            [self, left] {
                if (self && left > 0)
                    self->cardsAmountText->text = std::to_string(left);
            },
            true);
        for (float waited = 0; waited < aniTime && hurried_ == 0;) {
            co_await ember::NextFrame{};
            waited += engine.clock.DeltaTime();
        }
        if (hurried_ > 0)
            --hurried_;
    }
    Hide();
}

}  // namespace emberdeck
