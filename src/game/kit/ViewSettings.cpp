// The screen's settings (see ViewSettings.h).
#include "game/kit/ViewSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/kit/ScrollRowButton.h"

namespace emberdeck {

int ViewSettings::percent_ = 100;
bool ViewSettings::lessMotion_ = false;

namespace {

bool Offered(int percent) {
    return std::find(std::begin(ViewSettings::kSizes), std::end(ViewSettings::kSizes), percent) !=
           std::end(ViewSettings::kSizes);
}

struct Box {
    ember::Vec2 centre, size;
};

Box BoxOf(const ember::RectNode& r) {
    const ember::Vec3 p = r.LocalPosition();
    const ember::Vec2 size = r.Size(), pivot = r.Pivot();
    return {{p.x + (0.5f - pivot.x) * size.x, p.y + (0.5f - pivot.y) * size.y}, size};
}

// How far a button may grow, up to want, before it runs into what lies beside it
// (its neighbours grow by as much): a row of buttons grows only as its gaps allow.
// What it already overlaps (the plate it lies on) does not count.
float RoomToGrow(const ember::RectNode& b, float want) {
    const ember::Node* parent = b.Parent();
    if (!parent)
        return want;
    const Box me = BoxOf(b);
    float k = want;
    for (const ember::Node* n : parent->Children()) {
        auto* g = dynamic_cast<const ember::Graphic*>(n);
        if (!g || n == &b || !n->ActiveSelf())
            continue;
        const Box o = BoxOf(*g);
        if (o.size.x <= 0 || o.size.y <= 0)
            continue;
        const float apartX = 2 * std::fabs(o.centre.x - me.centre.x) / (me.size.x + o.size.x);
        const float apartY = 2 * std::fabs(o.centre.y - me.centre.y) / (me.size.y + o.size.y);
        const float room = std::max(apartX, apartY);
        if (room >= 1)
            k = std::min(k, room);
    }
    return std::max(1.0f, k);
}

// How far a button may grow, up to want, about its pivot before it passes an edge
// of a drawn box that holds it (its panel, its strip) or of its screen. A side it
// already reaches past at its own size (a close button set on a corner) does not count.
float RoomInside(const ember::RectNode& b, float want) {
    ember::Vec3 c[4];
    b.WorldCorners(c);
    const ember::Vec3 pivot = b.TransformPoint({0, 0, 0});
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const ember::Vec3& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    constexpr float kSlack = 0.5f;  // a box's edge shared to the pixel still counts as inside
    float k = want;
    // The room on one side: from the pivot out to the holder's edge, over the button's reach.
    auto side = [&](float reach, float room) {
        if (reach > 0 && room >= reach - kSlack)
            k = std::min(k, std::max(room, reach) / reach);
    };
    for (const ember::Node* n = b.Parent(); n; n = n->Parent()) {
        auto* canvas = dynamic_cast<const ember::Canvas*>(n);
        auto* holder = dynamic_cast<const ember::Graphic*>(n);
        if (!canvas && !holder)
            continue;
        const auto* r = static_cast<const ember::RectNode*>(n);
        if (r->Size().x <= 0 || r->Size().y <= 0)
            continue;
        ember::Vec3 h[4];
        r->WorldCorners(h);
        float hMinX = h[0].x, hMaxX = h[0].x, hMinY = h[0].y, hMaxY = h[0].y;
        for (const ember::Vec3& p : h) {
            hMinX = std::min(hMinX, p.x), hMaxX = std::max(hMaxX, p.x);
            hMinY = std::min(hMinY, p.y), hMaxY = std::max(hMaxY, p.y);
        }
        side(pivot.x - minX, pivot.x - hMinX);
        side(maxX - pivot.x, hMaxX - pivot.x);
        side(pivot.y - minY, pivot.y - hMinY);
        side(maxY - pivot.y, hMaxY - pivot.y);
        if (canvas)
            break;
    }
    return std::max(1.0f, k);
}

void ApplyUnder(ember::Node* n, bool screen, bool inList, float scale) {
    if (auto* c = dynamic_cast<ember::Canvas*>(n))
        screen = c->mode == ember::CanvasMode::Screen;
    if (dynamic_cast<ember::ScrollView*>(n))
        inList = true;
    if (auto* b = dynamic_cast<Button*>(n);
        b && screen && !inList && !dynamic_cast<ScrollRowButton*>(n)) {
        b->SetLocalScale({1, 1, 1});
        const float k = RoomInside(*b, RoomToGrow(*b, scale));
        b->SetLocalScale({k, k, 1});
    }
    for (ember::Node* child : n->Children())
        ApplyUnder(child, screen, inList, scale);
}

}  // namespace

void ViewSettings::Load(ember::KeyValueStore& store) {
    percent_ = 100;
    if (store.HasKey(kTextSize)) {
        const int stored = store.GetInt(kTextSize);
        if (Offered(stored))
            percent_ = stored;
        else
            ember::Log::Error("settings: the text size " + std::to_string(stored) +
                              " % is none of 100, 125 and 150; shown at 100 %");
    }
    lessMotion_ = false;
    if (store.HasKey(kLessMotion)) {
        const int stored = store.GetInt(kLessMotion);
        if (stored == 0 || stored == 1)
            lessMotion_ = stored == 1;
        else
            ember::Log::Error("settings: less motion is stored as " + std::to_string(stored) +
                              ", neither 0 nor 1; full motion");
    }
    ember::Text::screenScale = TextScale();
}

void ViewSettings::SetTextPercent(ember::KeyValueStore& store, int percent) {
    if (!Offered(percent))
        return;
    percent_ = percent;
    ember::Text::screenScale = TextScale();
    store.SetInt(kTextSize, percent);
    store.Save();
}

void ViewSettings::SetLessMotion(ember::KeyValueStore& store, bool less) {
    lessMotion_ = less;
    store.SetInt(kLessMotion, less ? 1 : 0);
    store.Save();
}

int ViewSettings::NextPercent(int percent) {
    for (size_t i = 0; i < std::size(kSizes); ++i)
        if (kSizes[i] == percent)
            return kSizes[(i + 1) % std::size(kSizes)];
    return kSizes[0];
}

void ViewSettings::Apply(ember::Node* root) {
    if (root)
        ApplyUnder(root, false, false, TextScale());
}

}  // namespace emberdeck
