// What the tutorial puts on screen to guide the player: the parts of its screen,
// the dragging and tapping fingers, the glows over the sell button and the card
// bag, and the highlight that lifts one button above a dark overlay.
#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/tutorial/TutorialMask.h"
#include "game/view/tutorial/TutorialMgr.h"
#include "game/view/tutorial/TutorialPanel.h"
#include "game/view/tutorial/TutorialTitle.h"

namespace emberdeck {

namespace {

// The tutorial's screen lies over the HUD and the table's panels (10 to 20) and
// under the settings (30), which stay reachable as the way out of a replay; the
// highlighted button is drawn over the tutorial's own overlay.
constexpr int kCanvasOrder = 25;
constexpr int kHighlightOrder = 26;
// The shade over the ad-or-stones gate lies over the gate (32), under the store (34).
constexpr int kGateMaskOrder = 33;
constexpr ember::Color kGateShade{0, 0, 0, 0.55f};

// Layout, all in one place. The anchors the cards are laid out at, in table
// units: two side by side in the middle, a third below them, all clear of the
// speech panel in the bottom left corner and of the top row.
constexpr ember::Vec3 kAnchors[] = {{-1.5f, -0.4f, 0}, {1.5f, -0.4f, 0}, {0, -1.5f, 0}};
// Reference pixels, origin bottom left.
constexpr ember::Vec2 kHintPos{960, 790};
constexpr ember::Vec2 kHintSize{1100, 74};
constexpr float kHintFont = 34;
constexpr ember::Color kHintPlate{0.12f, 0.09f, 0.06f, 0.82f};
constexpr ember::Color kHintInk{1.0f, 0.93f, 0.72f, 1};
constexpr ember::Vec2 kSkipPos{1790, 70};
constexpr ember::Vec2 kSkipSize{200, 80};
constexpr float kSkipFont = 36;
constexpr int kSkipWord = 18;
constexpr ember::Color kSkipColor{0.42f, 0.30f, 0.18f, 0.92f};
constexpr ember::Vec2 kStoryTextSize{1400, 600};
constexpr float kStoryFont = 44;
constexpr ember::Color kStoryBg{0.05f, 0.04f, 0.03f, 1};
constexpr ember::Color kStoryInk{0.98f, 0.90f, 0.74f, 1};
constexpr ember::Color kOverlay{0, 0, 0, 0.62f};
constexpr ember::Vec2 kSellGlowSize{230, 150};
constexpr ember::Vec2 kBagGlowSize{250, 200};
constexpr ember::Color kGlow{1.0f, 0.82f, 0.25f, 0.38f};
constexpr ember::Color kGlowEdge{1.0f, 0.75f, 0.1f, 1};
// The finger: a hand glyph whose tip lies at the finger's centre.
constexpr ember::Vec2 kFingerSize{110, 110};
constexpr ember::Vec2 kFingerGlyphOffset{18, -52};
constexpr float kFingerFont = 96;
constexpr const char* kFingerGlyph = "👆";
constexpr float kTapBobScale = 1.18f, kTapBobSeconds = 0.45f;
// The pause at the end of each drag, and of each sell drag (with its glow lit).
constexpr float kDragPause = 0.5f, kSellPause = 1;

ember::RectNode* MakeFinger(ember::Node* parent, const char* name) {
    auto* finger = PanelKit::Rect(parent, name, {0, 0}, kFingerSize);
    auto* glyph = PanelKit::Label(finger, "glyph", kFingerGlyphOffset, kFingerSize, kFingerFont,
                                  ember::Color::White(), kFingerGlyph);
    glyph->wrap = false;
    finger->SetActive(false);
    return finger;
}

ember::Image* MakeGlow(ember::Node* parent, const char* name, ember::Vec2 size) {
    auto* glow = PanelKit::Img(parent, name, {0, 0}, size, kGlow, 24);
    glow->outlineColor = kGlowEdge;
    glow->outlineWidth = 6;
    glow->SetActive(false);
    return glow;
}

}  // namespace

void TutorialMgr::BuildScreen() {
    stepRunner = AddChild<ember::Node>("StepRunner");
    fingerRunner_ = AddChild<ember::Node>("FingerRunner");
    transitionRunner_ = AddChild<ember::Node>("TransitionRunner");
    cardsPosTrans.assign(std::begin(kAnchors), std::end(kAnchors));

    canvas = AddChild<ember::Canvas>("TutorialCanvas", ember::CanvasMode::Screen);
    canvas->sortOrder = kCanvasOrder;
    // Laid out from the bottom left corner of the reference screen, as the HUD is.
    canvas->SetPivot({0, 0});
    canvas->SetSize(PanelKit::kScreen);
    canvas->SetLocalPosition({0, 0, 0});

    gameStoryObj = PanelKit::ScreenLayer(canvas, "gameStoryObj");
    auto* storyBg =
        PanelKit::Img(gameStoryObj, "bg", PanelKit::kScreen * 0.5f, PanelKit::kScreen, kStoryBg);
    storyBg->raycastTarget = true;  // the table waits under the story
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(storyBg);
    gameStoryText = PanelKit::Label(gameStoryObj, "gameStoryText", PanelKit::kScreen * 0.5f,
                                    kStoryTextSize, kStoryFont, kStoryInk);
    gameStoryObj->SetActive(false);

    // The overlay of a highlight darkens the table and the HUD, not the
    // tutorial's own words and fingers drawn after it.
    tutorialMaskPanel = PanelKit::Img(canvas, "tutorialMaskPanel", PanelKit::kScreen * 0.5f,
                                      PanelKit::kScreen, kOverlay);
    tutorialMaskPanel->raycastTarget = true;  // only the highlighted button takes the pointer
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(tutorialMaskPanel);
    tutorialMaskPanel->SetActive(false);

    tutorialTitle = canvas->AddChild<TutorialTitle>();

    actionTips = PanelKit::Rect(canvas, "actionTips", kHintPos, kHintSize);
    PanelKit::Img(actionTips, "plate", {0, 0}, kHintSize, kHintPlate, kHintSize.y * 0.5f);
    actionTipsText = PanelKit::Label(actionTips, "text", {0, 0}, kHintSize, kHintFont, kHintInk);
    actionTipsText->wrap = false;
    actionTips->SetActive(false);

    uiPanel = canvas->AddChild<TutorialPanel>();
    sellEffect = MakeGlow(canvas, "sellEffect", kSellGlowSize);
    cardBagEffect = MakeGlow(canvas, "cardBagEffect", kBagGlowSize);

    tutorialRootTrans = PanelKit::ScreenLayer(canvas, "tutorialRootTrans");
    fingerMoveTrans = MakeFinger(tutorialRootTrans, "fingerMoveTrans");
    fingerClickTrans = MakeFinger(tutorialRootTrans, "fingerClickTrans");
    auto* glyph = fingerClickTrans->FindChild("glyph");
    if (glyph && ember::Engine::Ins)
        ember::Engine::Ins->tweens.Scale(glyph, {kTapBobScale, kTapBobScale, 1}, kTapBobSeconds)
            .SetLoops(-1, ember::LoopType::Yoyo)
            .SetEase(ember::Ease::InOutCirc);

    skipBtn = canvas->AddChild<Button>("skipBtn");
    skipBtn->SetLocalPosition({kSkipPos.x, kSkipPos.y, 0});
    skipBtn->SetSize(kSkipSize);
    skipBtn->color = kSkipColor;
    skipBtn->cornerRadius = kSkipSize.y * 0.5f;
    skipBtn->clickSound = Button::ClickSound::Normal;
    skipBtn->onClick = [this] { OnClickSkipBtn(); };
    auto* skipText = skipBtn->AddChild<UIWordItem>(kSkipWord, "Text");
    skipText->SetSize(kSkipSize);
    skipText->fontSize = kSkipFont;
    skipText->color = kHintInk;
    skipText->wrap = false;
    skipBtn->SetActive(false);

    blackMask = canvas->AddChild<TutorialMask>();

    sdkMaskObj = AddChild<ember::Canvas>("sdkMaskObj", ember::CanvasMode::Screen);
    sdkMaskObj->sortOrder = kGateMaskOrder;
    sdkMaskObj->SetPivot({0, 0});
    sdkMaskObj->SetSize(PanelKit::kScreen);
    sdkMaskObj->SetLocalPosition({0, 0, 0});
    PanelKit::Shade(sdkMaskObj, kGateShade);
    maskAdBtn = sdkMaskObj->AddChild<Button>("maskAdBtn");
    maskAdBtn->onClick = [this] { OnClickMaskAdBtn(); };
    sdkMaskObj->SetActive(false);

    highlightCanvas = AddChild<ember::Canvas>("TutorialHighlight", ember::CanvasMode::Screen);
    highlightCanvas->sortOrder = kHighlightOrder;
    highlightCanvas->SetPivot({0, 0});
    highlightCanvas->SetSize(PanelKit::kScreen);
    highlightCanvas->SetLocalPosition({0, 0, 0});
}

ember::Vec2 TutorialMgr::WorldToUi(ember::Vec3 world) {
    auto& cam = ember::Engine::Ins->camera;
    return cam.ScreenToReference(cam.WorldToScreen(world));
}

void TutorialMgr::ResetGuides() {
    sdkMaskObj->SetActive(false);
    HideDragFinger();
    HideTapFinger();
    actionTips->SetActive(false);
    sellEffect->SetActive(false);
    cardBagEffect->SetActive(false);
    uiPanel->Hide();
    tutorialMaskPanel->SetActive(false);
}

// ---------------------------------------------------------------------------
// Fingers
// ---------------------------------------------------------------------------

void TutorialMgr::ShowDragFinger(ember::Vec3 from, ember::Vec3 to, float seconds) {
    HideDragFinger();
    fingerMoveTrans->SetActive(true);
    ember::Engine::Ins->routines.Start(
        fingerRunner_, FingerCor(WorldToUi(from), WorldToUi(to), seconds, nullptr, kDragPause));
}

void TutorialMgr::ShowSellFinger(ember::Vec3 from, ember::Vec3 to, ember::Image* effect,
                                 float seconds) {
    HideDragFinger();
    fingerMoveTrans->SetActive(true);
    ember::Engine::Ins->routines.Start(
        fingerRunner_, FingerCor(WorldToUi(from), WorldToUi(to), seconds, effect, kSellPause));
}

ember::Routine TutorialMgr::FingerCor(ember::Vec2 from, ember::Vec2 to, float seconds,
                                      ember::Image* effect, float pause) {
    auto& clock = ember::Engine::Ins->clock;
    if (effect)
        effect->SetPosition({to.x, to.y, 0});
    while (true) {
        fingerMoveTrans->SetPosition({from.x, from.y, 0});
        for (float t = 0; t < seconds;) {
            co_await ember::NextFrame{};
            t += clock.DeltaTime();
            const float k = std::min(1.0f, seconds > 0 ? t / seconds : 1.0f);
            const ember::Vec2 p = from + (to - from) * k;
            fingerMoveTrans->SetPosition({p.x, p.y, 0});
        }
        if (effect)
            effect->SetActive(true);
        for (float t = 0; t < pause;) {
            co_await ember::NextFrame{};
            t += clock.DeltaTime();
        }
    }
}

void TutorialMgr::HideDragFinger() {
    ember::Engine::Ins->routines.StopAll(fingerRunner_);
    fingerMoveTrans->SetActive(false);
}

void TutorialMgr::ShowTapFinger(ember::Vec2 uiPoint) {
    fingerClickTrans->SetParent(tutorialRootTrans, false);
    fingerClickTrans->SetPosition({uiPoint.x, uiPoint.y, 0});
    fingerClickTrans->SetActive(true);
}

void TutorialMgr::HideTapFinger() {
    fingerClickTrans->SetActive(false);
}

// ---------------------------------------------------------------------------
// Highlight
// ---------------------------------------------------------------------------

bool TutorialMgr::IsHighlighted(const ember::Node* button) const {
    return button && std::any_of(lifted_.begin(), lifted_.end(),
                                 [button](const Lifted& l) { return l.node.Get() == button; });
}

void TutorialMgr::Highlight(ember::Node* button) {
    if (!button || button->IsDestroyed())
        return;
    tutorialMaskPanel->SetActive(true);
    if (!IsHighlighted(button)) {
        // The button is lifted into the highlight layer where it lies on screen;
        // its own click handling goes with it, so it stays clickable over the overlay.
        lifted_.push_back({button, button->Parent(), button->SiblingIndex()});
        button->SetParent(highlightCanvas, true);
    }
    fingerClickTrans->SetParent(button, false);
    fingerClickTrans->SetLocalPosition({0, 0, 0});
    fingerClickTrans->SetLocalScale({1, 1, 1});
    fingerClickTrans->SetActive(true);
}

void TutorialMgr::Normal(ember::Node* button) {
    tutorialMaskPanel->SetActive(false);
    auto it = std::find_if(lifted_.begin(), lifted_.end(),
                           [button](const Lifted& l) { return l.node.Get() == button; });
    if (it != lifted_.end()) {
        ember::Node* parent = it->parent.Get();
        const int sibling = it->sibling;
        lifted_.erase(it);
        if (fingerClickTrans->Parent() == button) {
            fingerClickTrans->SetParent(tutorialRootTrans, false);
            fingerClickTrans->SetPosition(
                {PanelKit::kScreen.x * 0.5f, PanelKit::kScreen.y * 0.5f, 0});
            fingerClickTrans->SetActive(false);
        }
        if (parent) {
            button->SetParent(parent, true);
            button->SetSiblingIndex(sibling);
        } else if (auto* engine = ember::Engine::Ins) {
            // Its panel went meanwhile: the button goes with it.
            engine->world.Destroy(button);
        }
        return;
    }
    if (button && fingerClickTrans->Parent() == button) {
        fingerClickTrans->SetParent(tutorialRootTrans, false);
        fingerClickTrans->SetActive(false);
    }
}

// ---------------------------------------------------------------------------
// The shade over the gate
// ---------------------------------------------------------------------------

void TutorialMgr::ShowGateMask() {
    Button* ad = GameSdkPanel::Ins ? GameSdkPanel::Ins->adBtn : nullptr;
    if (!ad || !ad->ActiveInHierarchy())
        return;
    // The mask's button looks as the gate's does and lies where it lies.
    ember::Engine* engine = ember::Engine::Ins;
    for (ember::Node* old : std::vector<ember::Node*>(maskAdBtn->Children()))
        if (engine && old != fingerClickTrans)
            engine->world.Destroy(old);
    maskAdBtn->SetSize(ad->Size());
    maskAdBtn->color = ad->color;
    maskAdBtn->cornerRadius = ad->cornerRadius;
    maskAdBtn->outlineColor = ad->outlineColor;
    maskAdBtn->outlineWidth = ad->outlineWidth;
    for (ember::Node* child : ad->Children()) {
        auto* t = dynamic_cast<ember::Text*>(child);
        if (!t || !t->ActiveSelf())
            continue;
        const ember::Vec3 at = t->LocalPosition();
        auto* copy = PanelKit::Label(maskAdBtn, t->Name(), {at.x, at.y}, t->Size(), t->fontSize,
                                     t->color, t->text);
        copy->bold = t->bold;
        copy->wrap = t->wrap;
    }
    const ember::Vec3 p = ad->Position();
    maskAdBtn->SetPosition({p.x, p.y, 0});
    sdkMaskObj->SetActive(true);
    ShowTapFinger({p.x, p.y});
    // The finger lies over the shade with the button.
    fingerClickTrans->SetParent(maskAdBtn, true);
}

void TutorialMgr::OnClickMaskAdBtn() {
    fingerClickTrans->SetParent(tutorialRootTrans, true);
    sdkMaskObj->SetActive(false);
    HideTapFinger();
    if (GameSdkPanel::Ins && GameSdkPanel::Ins->IsShowing())
        GameSdkPanel::Ins->OnClickAdBtn();
}

}  // namespace emberdeck
