// Screen fitting (see UIFixMgr.h).
#include "game/kit/UIFixMgr.h"

#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/kit/TableLight.h"
#include "game/kit/UIMirror.h"

namespace emberdeck {

UIFixMgr* UIFixMgr::Ins = nullptr;

namespace {

// ---- the table's frame, reference pixels about the screen's centre ----
// The strips are as wide as puts their middles on the table's side edges of a
// 16:9 screen, so a card at the edge lies half over the frame, never past it.
constexpr float kHalfReference = UIFixMgr::kReferenceWidth / 2;
constexpr float StripWidth(float edgeX) {
    return 2 * (kHalfReference - edgeX / UIFixMgr::kWorldPerReference);
}
constexpr float kLeftStripWidth = StripWidth(-GameConst::kDefaultLeftX);
constexpr float kRightStripWidth = StripWidth(GameConst::kDefaultRightX);
constexpr float kFrameHeight = 1080;
const ember::Color kStrip = ember::Color::FromHex("#2B241F");
const ember::Color kStripEdge = ember::Color::FromHex("#4A3B2E");
constexpr float kStripEdgeWidth = 3;
constexpr int kFrameSortOrder = -10;  // under the top row (-5) and the cards (0)

// Where the borders sit against the strips on a wider screen, world units.
constexpr float kBorderY = 0.2f;
constexpr float kLeftBorderInset = 0.08f;
constexpr float kRightBorderInset = 0.03f;

}  // namespace

UIFixMgr::UIFixMgr(ember::Camera* camera) : ember::Node("UIFixMgr"), mainCam(camera) {
    Ins = this;
    WantsUpdate();
    rightToLeft_ = UIMirror::RightToLeft();
    // The corners that mirror change sides with the language.
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] {
        rightToLeft_ = UIMirror::RightToLeft();
        for (const Anchored& an : anchored_)
            FitAnchored(an, (wideR_ - 1) * kHalfReference);
    });
}

UIFixMgr::~UIFixMgr() {
    EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
    if (Ins == this)
        Ins = nullptr;
}

void UIFixMgr::BuildTableFrame(ember::Node* parent) {
    tableBg = parent->AddChild<ember::Canvas>("TableBg", ember::CanvasMode::World);
    tableBg->sortOrder = kFrameSortOrder;
    tableBg->sortByDepth = false;
    tableBg->SetLocalScale({kWorldPerReference, kWorldPerReference, 1});
    auto* felt = tableBg->AddChild<ember::Image>("bigBg");
    felt->SetSize({kReferenceWidth, kFrameHeight});
    felt->raycastTarget = false;
    AddBigBg(felt);
    // Its colour follows the year (TableLight), which writes on it too.
    tableBg->AddChild<TableLight>(felt);
    auto strip = [this](const char* name, float width, float x) {
        auto* s = tableBg->AddChild<ember::Image>(name);
        s->SetSize({width, kFrameHeight});
        s->SetLocalPosition({x, 0, 0});
        s->color = kStrip;
        s->outlineColor = kStripEdge;
        s->outlineWidth = kStripEdgeWidth;
        s->raycastTarget = false;  // a frame, not a wall: presses reach the cards on it
        return s;
    };
    leftBgTrans = strip("leftBg", kLeftStripWidth, kLeftStripWidth / 2 - kHalfReference);
    rightBgTrans = strip("rightBg", kRightStripWidth, kHalfReference - kRightStripWidth / 2);
    leftStripPos_ = leftBgTrans->LocalPosition();
    rightStripPos_ = rightBgTrans->LocalPosition();
    fittedW_ = fittedH_ = 0;  // fit the new frame at the next frame
}

void UIFixMgr::TakeTableBorders(ember::Node* left, ember::Node* right, float thickness) {
    if (bordersKnown_ || !left || !right)
        return;
    leftBorder = left;
    rightBorder = right;
    leftBorderPos_ = left->LocalPosition();
    rightBorderPos_ = right->LocalPosition();
    borderThickness_ = thickness;
    bordersKnown_ = true;
}

void UIFixMgr::AddBigBg(ember::RectNode* rect) {
    if (!rect)
        return;
    bigBgTransArray.push_back({rect, rect->Size()});
    FitBackground(bigBgTransArray.back(), wideR_, tallR_);
}

void UIFixMgr::AddLeftAnchored(ember::Node* node, bool mirrors) {
    if (!node)
        return;
    anchored_.push_back({node, node->LocalPosition(), -1, mirrors});
    FitAnchored(anchored_.back(), (wideR_ - 1) * kHalfReference);
}

void UIFixMgr::AddRightAnchored(ember::Node* node, bool mirrors) {
    if (!node)
        return;
    anchored_.push_back({node, node->LocalPosition(), 1, mirrors});
    FitAnchored(anchored_.back(), (wideR_ - 1) * kHalfReference);
}

void UIFixMgr::FitBackground(const BigBg& bg, float wideR, float tallR) const {
    // Wider: the width grows with the screen, the height stays. Narrower: the
    // screen shows more height above and below the layout, which the
    // backgrounds cover too, so no bare band shows there.
    if (bg.rect)
        bg.rect->SetSize({bg.size.x * wideR, bg.size.y * tallR});
}

void UIFixMgr::FitAnchored(const Anchored& a, float shift) const {
    if (!a.node)
        return;
    const float m = a.mirrors && rightToLeft_ ? -1.0f : 1.0f;
    a.node->SetLocalPosition({m * (a.pos.x + a.side * shift), a.pos.y, a.pos.z});
}

void UIFixMgr::Update() {
    if (!mainCam)
        return;
    if (mainCam->pixelWidth != fittedW_ || mainCam->pixelHeight != fittedH_)
        Fit();
}

void UIFixMgr::Fit() {
    if (!mainCam || mainCam->pixelWidth <= 0 || mainCam->pixelHeight <= 0)
        return;
    fittedW_ = mainCam->pixelWidth;
    fittedH_ = mainCam->pixelHeight;
    const float a = float(fittedW_) / float(fittedH_);
    const float r = a * 9 / 16;  // the width against a 16:9 screen
    // The layout's own values first: a window that comes back to 16:9 looks as
    // it did at the start.
    GameConst::ResetRegion();
    mainCam->orthographicSize = kTableCameraSize;
    if (bordersKnown_) {
        leftBorder->SetLocalPosition(leftBorderPos_);
        rightBorder->SetLocalPosition(rightBorderPos_);
    }
    if (leftBgTrans)
        leftBgTrans->SetLocalPosition(leftStripPos_);
    if (rightBgTrans)
        rightBgTrans->SetLocalPosition(rightStripPos_);

    wideR_ = a > kWideAspect ? r : 1;
    tallR_ = a < kWideAspect ? kWideAspect / a : 1;
    std::erase_if(bigBgTransArray, [](const BigBg& bg) { return !bg.rect; });
    std::erase_if(anchored_, [](const Anchored& an) { return !an.node; });
    for (const BigBg& bg : bigBgTransArray)
        FitBackground(bg, wideR_, tallR_);
    for (const Anchored& an : anchored_)
        FitAnchored(an, (wideR_ - 1) * kHalfReference);
    if (leftBgTrans && rightBgTrans) {
        leftBgTrans->SetSize({kLeftStripWidth, kFrameHeight * tallR_});
        rightBgTrans->SetSize({kRightStripWidth, kFrameHeight * tallR_});
    }

    if (a > kWideAspect) {
        // The strips sit flush with the window's edges and the table reaches them.
        const float h = r * kHalfReference;
        if (leftBgTrans && rightBgTrans) {
            leftBgTrans->SetLocalPosition({leftBgTrans->Size().x * 0.5f - h, leftStripPos_.y, 0});
            rightBgTrans->SetLocalPosition(
                {h - rightBgTrans->Size().x * 0.5f, rightStripPos_.y, 0});
            const float leftX = leftBgTrans->Position().x;
            const float rightX = rightBgTrans->Position().x;
            GameConst::gameRegionLeftX = leftX;
            GameConst::gameRegionRightX = rightX;
            char line[160];
            std::snprintf(line, sizeof line,
                          "screen fitting: table's left edge %.4f, left strip x scale %.4f", leftX,
                          leftBgTrans->LocalScale().x);
            ember::Log::Info(line);
            if (bordersKnown_) {
                const float w = borderThickness_;
                leftBorder->SetLocalPosition({leftX - w * 0.5f + kLeftBorderInset, kBorderY, 0});
                rightBorder->SetLocalPosition({rightX + w * 0.5f - kRightBorderInset, kBorderY, 0});
            }
        }
    } else if (a < kWideAspect) {
        // Taller than 16:9: show more height, so the table keeps its whole width.
        mainCam->orthographicSize = kWideAspect / a * kTableCameraSize;
    }
}

}  // namespace emberdeck
