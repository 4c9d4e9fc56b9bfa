// A list's scroll bar (see ScrollBar.h).
#include "game/kit/ScrollBar.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace emberdeck {

namespace {
constexpr float kWidth = 12, kInset = 8, kShortestThumb = 48;
constexpr ember::Color kTrack{0.97f, 0.93f, 0.84f, 0.18f};
constexpr ember::Color kThumb{0.96f, 0.66f, 0.3f, 0.9f};
}  // namespace

ScrollBar* ScrollBar::Attach(ember::ScrollView* view) {
    auto* bar = view->AddChild<ScrollBar>();
    bar->view_ = view;
    // Needs view_ set first, since Update returns at once without it.
    bar->Update();
    return bar;
}

ScrollBar::ScrollBar() : ember::Image("ScrollBar") {
    WantsUpdate();
    color = kTrack;
    cornerRadius = kWidth / 2;
    raycastTarget = false;
    thumb = AddChild<ember::Image>("Thumb");
    thumb->color = kThumb;
    thumb->cornerRadius = kWidth / 2;
    thumb->raycastTarget = false;
}

void ScrollBar::Update() {
    ember::ScrollView* view = view_.Get();
    if (!view)
        return;
    const ember::Vec2 size = view->Size(), pivot = view->Pivot();
    const float content = view->Content()->Size().y;
    const bool shown = view->vertical && content > size.y;
    if (thumb->ActiveSelf() != shown)
        thumb->SetActive(shown);
    // The track is this object's own image, so it turns clear rather than inactive, and Update can
    // bring it back when the list grows.
    color = shown ? kTrack : ember::Color::Clear();
    if (!shown)
        return;
    const float track = size.y - 2 * kInset;
    SetSize({kWidth, track});
    // Measured from the view's pivot: at pivot.x 0.5 and width 400, x is 200 - 8 - 6 = 186.
    SetLocalPosition({(1 - pivot.x) * size.x - kInset - kWidth / 2, (0.5f - pivot.y) * size.y, 0});
    // On a track of 400 in a view of 416, content of 1600 gives 104; content of 8000 gives 20.8,
    // raised to 48.
    const float length = std::max(kShortestThumb, track * size.y / content);
    thumb->SetSize({kWidth, std::min(length, track)});
    // normalizedPosition.y is 1 at the top of the list and 0 at its foot.
    const float travel = track - thumb->Size().y;
    const float t = std::clamp(view->normalizedPosition.y, 0.0f, 1.0f);
    // Track 400 and thumb 104 leave a travel of 296, so y runs from -148 to 148.
    thumb->SetLocalPosition({0, -travel / 2 + t * travel, 0});
}

}  // namespace emberdeck
