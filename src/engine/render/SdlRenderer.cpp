// Drawing the node tree (see SdlRenderer.h).
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Raster.h"
#include "engine/res/WholeFile.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace ember {

namespace {
constexpr int kMaxSide = 4096;  // larger pictures are not made (a runaway scale)

// An SDL stream that grows a text in memory: where a PNG is made before it is written.
struct MemoryStream {
    std::string* bytes;
    size_t at = 0;
};

MemoryStream& StreamOf(SDL_RWops* rw) {
    return *static_cast<MemoryStream*>(rw->hidden.unknown.data1);
}

bool EncodePng(SDL_Surface* surface, std::string& png) {
    MemoryStream stream{&png};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    rw->size = [](SDL_RWops* r) -> Sint64 { return Sint64(StreamOf(r).bytes->size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        MemoryStream& m = StreamOf(r);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? Sint64(m.at)
                                                    : Sint64(m.bytes->size());
        if (base + offset < 0)
            return -1;
        m.at = size_t(base + offset);
        return Sint64(m.at);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        MemoryStream& m = StreamOf(r);
        const size_t n = size * count;
        if (m.bytes->size() < m.at + n)
            m.bytes->resize(m.at + n);
        std::memcpy(m.bytes->data() + m.at, data, n);
        m.at += n;
        return count;
    };
    rw->close = [](SDL_RWops*) { return 0; };
    const bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
    SDL_FreeRW(rw);
    return ok && !png.empty();
}

// Out-of-range channels are clamped before scaling, and the added 0.5 turns the truncating cast
// into rounding: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
uint8_t Byte(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
// The sign is dropped because a mirrored node has a negative scale but still needs a picture of
// positive size: -40.6 gives 41. The mirroring itself is recovered later from the order of the
// corners.
int Px(float v) {
    return int(std::lround(std::fabs(v)));
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
// Packed as 0xRRGGBB with the top byte zero. Alpha is left out so that a sprite key stays the same
// while a node only fades, and its cached picture can be used again.
uint32_t Rgb(Color c) {
    return (uint32_t(Byte(c.r)) << 16) | (uint32_t(Byte(c.g)) << 8) | Byte(c.b);
}
// Only the alpha is left to apply when drawing; the colour is in the picture.
Color AlphaOnly(Color c) {
    return {1, 1, 1, c.a};
}

// Lays the colour of pixel s over d with coverage a (0..255); the target stays opaque.
inline void LayOver(uint32_t& d, uint32_t s, uint32_t a) {
    if (a == 0)
        return;
    // Full coverage needs its own branch: the mix below divides by 256, not 255, so white at
    // coverage 255 would come out as 254.
    if (a == 255) {
        d = s & 0xFFFFFF;
        return;
    }
    uint32_t ia = 255 - a;
    // Red and blue are mixed in one multiplication, since eight empty bits lie between them, and
    // green in a second. The two weights add up to 255, so neither sum leaves 32 bits. The masks
    // drop the fractions and leave the top byte zero.
    d = ((((s & 0xFF00FF) * a + (d & 0xFF00FF) * ia) >> 8) & 0xFF00FF) |
        ((((s & 0xFF00) * a + (d & 0xFF00) * ia) >> 8) & 0xFF00);
}

// The same into a group's picture, which keeps its alpha and premultiplied colour,
// so laying it over the table later gives what drawing its parts there would.
inline void LayIn(uint32_t& d, uint32_t s, uint32_t a) {
    if (a == 0)
        return;
    if (a == 255) {
        d = s | 0xFF000000;
        return;
    }
    uint32_t ia = 255 - a;
    uint32_t da = d >> 24;
    // Coverage adds up as "over" does, with rounding: a = 128 on da = 128 gives 128 + (128 * 127 +
    // 127) / 255 = 192. On an empty pixel oa is simply a, and the colour below becomes s times a,
    // which is the premultiplied form.
    uint32_t oa = a + (da * ia + 127) / 255;
    d = (oa << 24) | ((((s & 0xFF00FF) * a + (d & 0xFF00FF) * ia) >> 8) & 0xFF00FF) |
        ((((s & 0xFF00) * a + (d & 0xFF00) * ia) >> 8) & 0xFF00);
}

// Corners run bottom left, top left, top right, bottom right as seen on an unturned node. Mirrored
// quads and half turns pass as well, so a caller that cares about those must test for them
// separately.
bool Straight(const Vec2 q[4]) {
    const float eps = 0.01f;
    return std::fabs(q[0].x - q[1].x) < eps && std::fabs(q[2].x - q[3].x) < eps &&
           std::fabs(q[1].y - q[2].y) < eps && std::fabs(q[0].y - q[3].y) < eps;
}

// The signature of a group: plain bytes of every value seen on it.
template <class T>
void Put(std::string& sig, const T& v) {
    sig.append(reinterpret_cast<const char*>(&v), sizeof(v));
}
// The length goes first so that neighbouring strings cannot run together: "ab" then "c" and "a"
// then "bc" give different bytes.
void PutText(std::string& sig, const std::string& t) {
    Put(sig, uint32_t(t.size()));
    sig.append(t);
}

// Where an axis-aligned quad lands: the part of a tw x th picture (u, v in 0..1)
// drawn into a screen rectangle, mirrored as the corners are.
struct AxisPlacement {
    SDL_Rect src, dst;
    int flip;
};
AxisPlacement PlaceAxisQuad(const Vec2 q[4], float u0, float v0, float u1, float v1, int tw,
                            int th) {
    AxisPlacement at;
    // On an unturned node corner 2 lies right of corner 1 and corner 0 below corner 1, with screen
    // y growing downwards. Either order reversed means a mirrored axis; the minima and maxima
    // below then give a rectangle of positive size.
    at.flip =
        (q[2].x < q[1].x ? SDL_FLIP_HORIZONTAL : 0) | (q[0].y < q[1].y ? SDL_FLIP_VERTICAL : 0);
    float x0 = std::min(q[1].x, q[2].x), x1 = std::max(q[1].x, q[2].x);
    float y0 = std::min(q[0].y, q[1].y), y1 = std::max(q[0].y, q[1].y);
    // Both edges are rounded and the size is their difference, so two parts of a picture that meet
    // at the same u or v share one pixel edge, with no gap or overlap.
    at.src = {int(std::lround(u0 * tw)), int(std::lround(v0 * th)), 0, 0};
    at.src.w = int(std::lround(u1 * tw)) - at.src.x;
    at.src.h = int(std::lround(v1 * th)) - at.src.y;
    // The position is rounded first, then the size is chosen. A 100 pixel picture on a quad from
    // 10.4 to 110.6 starts at 10 and stays 100 wide, where rounding both edges would stretch it to
    // 111 - 10 = 101.
    at.dst = {int(std::lround(x0)), int(std::lround(y0)), 0, 0};
    // A picture made at its drawn size lands pixel for pixel: crisp text and edges.
    at.dst.w = std::fabs(x1 - x0 - at.src.w) < 1 ? at.src.w : int(std::lround(x1)) - at.dst.x;
    at.dst.h = std::fabs(y1 - y0 - at.src.h) < 1 ? at.src.h : int(std::lround(y1)) - at.dst.y;
    return at;
}

bool IsCircle(const std::string& sprite) {
    return sprite == "UI/Circle";
}
// Searching backwards from position 0 tests the prefix alone, so "UI/" further inside a path does
// not count. The circle's name passes this test too, which is why DrawImage asks IsCircle inside
// this branch.
bool IsPlainShape(const std::string& sprite) {
    return sprite.empty() || sprite.rfind("UI/", 0) == 0;
}
}  // namespace

// The shift is taken off after the projection, in pixels. DrawGroup uses it to move the same
// geometry into the coordinates of a group's own picture.
Vec2 SdlRenderer::Mapping::ToScreen(Vec3 p) const {
    return (world ? camera->WorldToScreen(p) : camera->ReferenceToScreen({p.x, p.y})) - shift;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& dataDir,
                         SDL_Surface* softwareTarget)
    : renderer_(renderer), art_(dataDir.empty() ? std::string() : dataDir + "/Art") {
    if (softwareTarget && (softwareTarget->format->format == SDL_PIXELFORMAT_RGB888 ||
                           softwareTarget->format->format == SDL_PIXELFORMAT_ARGB8888))
        soft_ = softwareTarget;
    if (!dataDir.empty())
        manifest_.LoadFile(dataDir + "/Art/CardArt.json");
    fonts_ = std::make_unique<FontSet>();
    layout_ = std::make_unique<TextLayout>(*fonts_);
    texts_ = std::make_unique<TextCache>(renderer_, *layout_, soft_ != nullptr);
    sprites_ =
        std::make_unique<SpriteCache>(renderer_, manifest_, art_, *layout_, soft_ != nullptr);
    if (!IMG_Init(IMG_INIT_PNG))
        Log::ErrorOnce(std::string("PNG support unavailable: ") + IMG_GetError());
    TextMetrics::SetCurrent(this);
}

SdlRenderer::~SdlRenderer() {
    if (TextMetrics::Current() == this)
        TextMetrics::SetCurrent(nullptr);
    // Textures belong to the SDL renderer: free them before it goes.
    texts_.reset();
    sprites_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
}

bool SdlRenderer::SetClip(const SDL_Rect* clip) {
    // Drawing a part of the frame again cuts everything to that part.
    SDL_Rect cut;
    if (regionOn_) {
        if (clip && !SDL_IntersectRect(clip, &region_, &cut))
            return false;
        if (!clip)
            cut = region_;
        clip = &cut;
    }
    if (!clip && !clipOn_)
        return true;
    if (clip && clipOn_ && SDL_RectEquals(clip, &clip_))
        return true;
    SDL_RenderSetClipRect(renderer_, clip);
    clipOn_ = clip != nullptr;
    if (clip)
        clip_ = *clip;
    return true;
}

void SdlRenderer::Draw(World& world, const Camera& camera) {
    Mapping worldMap{&camera, true,
                     camera.pixelHeight / (2 * std::max(camera.orthographicSize, 1e-6f))};
    Mapping screenMap{&camera, false, camera.ReferenceScale()};
    screenScale_ = std::max(screenMap.pixelsPerUnit, 1e-3f);
    const std::vector<DrawItem>& order = DrawOrder(world);
    if (orderBuild_ != DrawOrderBuilds() || kinds_.size() != order.size()) {
        FindGroups(order);
        orderBuild_ = DrawOrderBuilds();
    }
    ++frame_;
    int w = 0, h = 0;
    if (soft_)
        w = soft_->w, h = soft_->h;
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect whole{0, 0, w, h};
    if (skipUnchanged_) {
        // Only what changed is drawn again, and nothing when nothing did.
        FindChanges(order, worldMap, screenMap);
        drawnRects_ = damage_.Changed();
        if (!soft_ && !drawnRects_.empty())
            drawnRects_.assign(1, whole);  // SDL's own targets are drawn whole
    } else {
        drawnRects_.assign(1, whole);
    }
    unchanged_ = drawnRects_.empty();
    if (unchanged_)
        return;

    SDL_Color bg = ToSdl(clear_);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    drawn_ = 0;
    // Each part is drawn through a view of the frame's pixels inside it, which the
    // kept pictures are laid into.
    bool all = drawnRects_.size() == 1 && SDL_RectEquals(&drawnRects_[0], &whole);
    regionViews_.clear();
    for (size_t k = 0; !all && k < drawnRects_.size(); ++k) {
        const SDL_Rect& r = drawnRects_[k];
        regionViews_.emplace_back(SDL_CreateRGBSurfaceWithFormatFrom(
            PixelRow(soft_, r.y) + r.x, r.w, r.h, 32, soft_->pitch, soft_->format->format));
        if (!regionViews_.back()) {
            Log::ErrorOnce(std::string("a part of the frame could not be drawn alone: ") +
                           SDL_GetError());
            drawnRects_.assign(1, whole);
            all = true;
        }
    }
    if (all) {
        SetClip(nullptr);
        if (soft_)
            SoftFill(whole, {bg.r, bg.g, bg.b, 255});
        else
            SDL_RenderClear(renderer_);
        DrawItems(order, worldMap, screenMap);
    } else {
        for (size_t k = 0; k < drawnRects_.size(); ++k) {
            region_ = drawnRects_[k];
            regionView_ = regionViews_[k].get();
            regionOn_ = true;
            SetClip(nullptr);
            SoftFill(region_, {bg.r, bg.g, bg.b, 255});
            DrawItems(order, worldMap, screenMap);
        }
        regionOn_ = false;
        SetClip(nullptr);
        regionView_ = nullptr;
    }
    regionViews_.clear();
    groups_.Trim(frame_);
    SetClip(nullptr);
    Flush();
}

void SdlRenderer::DrawItems(const std::vector<DrawItem>& order, const Mapping& worldMap,
                            const Mapping& screenMap) {
    // The items' boxes are found only for a frame drawn a part at a time: a whole frame
    // does not look at them (a renderer that draws every frame has none).
    for (size_t i = 0; i < order.size();) {
        const DrawItem& item = order[i];
        const Mapping& m = item.canvas->mode == CanvasMode::World ? worldMap : screenMap;
        const GroupRun run = runs_[i];
        if (run.group && soft_) {
            if (!regionOn_ || SDL_HasIntersection(&runBoxes_[i], &region_)) {
                SetClip(nullptr);
                GroupSeen& seen = groupShown_[run.group];
                // A group drawn part by part in another part of this frame stays so here.
                if (seen.drawn != frame_ || seen.shown != GroupShown::AwaitsPicture)
                    seen.shown = DrawGroup(order, i, run.count, run.group, m);
                seen.drawn = seen.seen = frame_;
                if (seen.shown != GroupShown::Picture)
                    for (int k = 0; k < run.count; ++k)
                        DrawOne(order[i + size_t(k)], kinds_[i + size_t(k)], m);
            }
            i += size_t(run.count);
            continue;
        }
        if (!regionOn_ || SDL_HasIntersection(&damage_.BoxOf(i), &region_))
            DrawOne(item, kinds_[i], m);
        ++i;
    }
    LayPending();
}

// Works out each item's kind and marks the runs that may be drawn as one picture. The kinds must
// stay in step with the order, because DrawKind casts by them without checking.
void SdlRenderer::FindGroups(const std::vector<DrawItem>& order) {
    kinds_.resize(order.size());
    runs_.assign(order.size(), GroupRun{});
    std::vector<const Node*> groupOf(order.size(), nullptr);
    std::unordered_map<const Node*, int> total;
    for (size_t i = 0; i < order.size(); ++i) {
        const Graphic* g = order[i].graphic;
        kinds_[i] = dynamic_cast<const Image*>(g)        ? Kind::Image
                    : dynamic_cast<const Text*>(g)       ? Kind::Text
                    : dynamic_cast<const ScrollView*>(g) ? Kind::Scroll
                                                         : Kind::Plain;
        const Node* top = nullptr;
        // The walk goes on to the root and overwrites its find, so with nested cached groups the
        // outermost one wins and the inner ones become part of its picture.
        for (const Node* n = g; n; n = n->Parent())
            if (n->CachedGroup())
                top = n;
        groupOf[i] = top;
        if (top)
            ++total[top];
    }
    // A group is one picture only where all of its items follow each other; one
    // that others are drawn between (a part lifted to another depth) is drawn
    // part by part.
    for (size_t i = 0; i < order.size();) {
        const Node* g = groupOf[i];
        size_t end = i + 1;
        while (end < order.size() && g && groupOf[end] == g)
            ++end;
        // With a group's items at places 3, 4, 5 and 9 the total is 4 but the runs are 3 and 1
        // long, so neither matches and all four are drawn singly. Merging 3 to 5 with 9 would
        // change what lies over what at places 6 to 8.
        if (g && total[g] == int(end - i))
            runs_[i] = {g, int(end - i)};
        i = end;
    }
}

SDL_Rect SdlRenderer::ViewportOf(const DrawItem& item, const Mapping& m) {
    Vec3 c[4];
    item.clip->WorldCorners(c);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec3& p : c) {
        Vec2 s = m.ToScreen(p);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x),
        y1 = std::max(y1, s.y);
    }
    return {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - std::floor(x0))),
            int(std::ceil(y1 - std::floor(y0)))};
}

void SdlRenderer::DrawOne(const DrawItem& item, Kind kind, const Mapping& m) {
    LayPending();
    SDL_Rect viewport;
    if (item.clip)
        viewport = ViewportOf(item, m);
    if (!SetClip(item.clip ? &viewport : nullptr))
        return;  // cut away whole
    DrawKind(*item.graphic, kind, m);
}

void SdlRenderer::DrawKind(const Graphic& g, Kind kind, const Mapping& m) {
    switch (kind) {
        case Kind::Image:
            return DrawImage(static_cast<const Image&>(g), m);
        case Kind::Text:
            return DrawText(static_cast<const Text&>(g), m);
        case Kind::Plain:
            return DrawPlain(g, m);
        // A scroll view draws nothing of its own; it still has an entry so that its place in the
        // order and in a group's signature is kept.
        case Kind::Scroll:
            return;
    }
}

void SdlRenderer::PutLook(std::string& sig, const Graphic& g, Kind kind) {
    // Colours are drawn as bytes: a colour easing slowly (the table's light over the
    // year) changes what is seen only when one of its bytes does.
    Put(sig, ToSdl(g.color));
    if (kind == Kind::Image) {
        const auto& img = static_cast<const Image&>(g);
        PutText(sig, img.sprite);
        PutText(sig, img.placeholder);
        Put(sig, img.fillMethod);
        Put(sig, img.fillAmount);
        Put(sig, img.fillFromRight);
        Put(sig, img.cornerRadius);
        Put(sig, ToSdl(img.outlineColor));
        Put(sig, img.outlineWidth);
    } else if (kind == Kind::Text) {
        const auto& t = static_cast<const Text&>(g);
        PutText(sig, t.text);
        PutText(sig, t.langHint);
        Put(sig, t.fontSize);
        Put(sig, t.bold);
        Put(sig, t.align);
        Put(sig, t.valign);
        Put(sig, t.wrap);
        Put(sig, t.shrinkToFit);
        Put(sig, t.minFontSize);
        Put(sig, ToSdl(t.outlineColor));
        Put(sig, t.outlineWidth);
    }
}

void SdlRenderer::PutShape(std::string& sig, const Graphic& g, Kind kind) {
    Put(sig, g.Rotation());
    Put(sig, kind);
    Put(sig, g.LossyScale());
    Put(sig, g.Size());
    Put(sig, g.Pivot());
    PutLook(sig, g, kind);
}

void SdlRenderer::FindChanges(const std::vector<DrawItem>& order, const Mapping& worldMap,
                              const Mapping& screenMap) {
    // What the whole frame is drawn from (the camera included), then everything each
    // item is drawn from: where it lies in the world lands on screen through the camera.
    std::string& key = itemLook_;
    key.clear();
    int w = 0, h = 0;
    if (soft_)
        w = soft_->w, h = soft_->h;
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    Put(key, clear_);
    Put(key, worldMap.pixelsPerUnit);
    Put(key, screenMap.pixelsPerUnit);
    Put(key, Text::screenScale);
    const Camera& camera = *worldMap.camera;
    Put(key, camera.orthographicSize);
    Put(key, camera.position);
    Put(key, camera.pixelWidth);
    Put(key, camera.pixelHeight);
    damage_.Begin(w, h, key);
    // Placing a text to find its box is not drawing it: no spill is noted then.
    const bool watching = watchSpills_;
    watchSpills_ = false;
    itemChanged_.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const DrawItem& item = order[i];
        const Mapping& m = item.canvas->mode == CanvasMode::World ? worldMap : screenMap;
        const Graphic& g = *item.graphic;
        std::string& sig = itemLook_;
        sig.clear();
        Put(sig, kinds_[i]);
        Put(sig, item.canvas->mode);
        Vec3 c[4];
        g.WorldCorners(c);
        Put(sig, c);
        if (item.clip) {
            item.clip->WorldCorners(c);
            Put(sig, c);
        }
        Put(sig, g.Rotation());
        Put(sig, g.LossyScale());
        Put(sig, g.Size());
        Put(sig, g.Pivot());
        PutLook(sig, g, kinds_[i]);
        if (damage_.Note(&g, sig))
            damage_.Place(BoxOf(item, kinds_[i], m));
        itemChanged_[i] = damage_.LastChanged();
    }
    watchSpills_ = watching;

    // Where each group lies, and the groups whose picture is to be made or was let go:
    // they show otherwise now though nothing on them changed.
    runBoxes_.resize(order.size());
    for (size_t i = 0; i < order.size();) {
        const GroupRun run = runs_[i];
        if (!run.group) {
            ++i;
            continue;
        }
        SDL_Rect box = damage_.BoxOf(i);
        for (int k = 1; k < run.count; ++k) {
            const SDL_Rect& part = damage_.BoxOf(i + size_t(k));
            if (SDL_RectEmpty(&box))
                box = part;
            else if (!SDL_RectEmpty(&part))
                SDL_UnionRect(&box, &part, &box);
        }
        runBoxes_[i] = box;
        // A group is drawn whole, as its picture or part by part: a change to one of its
        // items, one come or gone, shows over all of it.
        bool changed = false;
        for (int k = 0; k < run.count; ++k)
            changed |= itemChanged_[i + size_t(k)] != 0;
        GroupSeen& seen = groupShown_[run.group];
        if (seen.seen == 0 || changed || seen.count != run.count) {
            damage_.Touch(seen.box);
            damage_.Touch(box);
            seen.changed = frame_;
        } else if (seen.shown == GroupShown::AwaitsPicture && seen.drawn == seen.changed) {
            // Drawn part by part for a change: its picture is made now. One drawn so for
            // a picture let go for room shows right as it is, and waits.
            damage_.Touch(box);
        } else if (seen.shown == GroupShown::Picture && soft_) {
            // Still shown, though not drawn again. One let go for room still shows
            // right: it is made again once something near it is drawn.
            GroupPictures::Group& rec = groups_.Get(run.group);
            rec.lastDrawn = frame_;
            if (rec.picture)
                rec.picture->lastDrawn = frame_;
        }
        seen.seen = frame_;
        seen.count = run.count;
        seen.box = box;
        i += size_t(run.count);
    }
    // Groups no longer drawn are forgotten after a while.
    if (frame_ % GroupPictures::kForgetFrames == 0)
        std::erase_if(groupShown_, [&](const auto& g) {
            return g.second.seen + GroupPictures::kForgetFrames < frame_;
        });
    damage_.Finish();
}

SDL_Rect SdlRenderer::BoxOf(const DrawItem& item, Kind kind, const Mapping& m) {
    Vec2 q[4];
    if (kind == Kind::Scroll)
        return {};
    if (kind == Kind::Text) {
        if (!PlaceText(static_cast<const Text&>(*item.graphic), m, q))
            return {};
    } else {
        Vec3 c[4];
        item.graphic->WorldCorners(c);
        for (int k = 0; k < 4; ++k)
            q[k] = m.ToScreen(c[k]);
    }
    float x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
    for (const Vec2& p : q)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
        y1 = std::max(y1, p.y);
    // Wherever it may land when its place cannot be told: the whole frame.
    constexpr float kFar = 1e8f;
    if (!(x0 > -kFar && y0 > -kFar && x1 < kFar && y1 < kFar))
        return {-(1 << 29), -(1 << 29), 1 << 30, 1 << 30};
    // Two pixels of slack: edges rounded outwards, a kept picture's border.
    const int left = int(std::floor(x0)) - 2, top = int(std::floor(y0)) - 2;
    SDL_Rect box{left, top, int(std::ceil(x1)) + 2 - left, int(std::ceil(y1)) + 2 - top};
    if (item.clip) {
        const SDL_Rect viewport = ViewportOf(item, m);
        if (!SDL_IntersectRect(&box, &viewport, &box))
            return {};
    }
    return box;
}

SdlRenderer::GroupShown SdlRenderer::DrawGroup(const std::vector<DrawItem>& order, size_t first,
                                               int count, const Node* group, const Mapping& m) {
    // The picture hangs from the pixel under the group's origin; every part is
    // kept in the group's signature as it lies from there (sub-pixel places
    // included): while that holds, the picture found for it still stands.
    const Vec2 anchor = m.ToScreen(group->Position());
    if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y) || std::fabs(anchor.x) > 1e6f ||
        std::fabs(anchor.y) > 1e6f)
        return GroupShown::Parts;
    const Vec2 origin{std::floor(anchor.x), std::floor(anchor.y)};
    std::string& sig = signature_;
    sig.clear();
    Put(sig, m.pixelsPerUnit);
    Put(sig, anchor - origin);
    for (size_t i = first; i < first + size_t(count); ++i) {
        const DrawItem& item = order[i];
        if (item.clip)
            return GroupShown::Parts;  // a scroll view's viewport cuts it: drawn as it is
        const Graphic& g = *item.graphic;
        Vec3 c[4];
        g.WorldCorners(c);
        Vec2 q[4];
        for (int k = 0; k < 4; ++k)
            q[k] = m.ToScreen(c[k]) - origin;
        // Turned on screen (a part with no size shows it only by its rotation).
        const Vec3 turn = g.Rotation();
        if (!Straight(q) || std::fabs(std::remainder(turn.z, 360.0f)) > 0.01f)
            return GroupShown::Parts;
        Put(sig, &g);
        Put(sig, q);
        PutShape(sig, g, kinds_[i]);
    }

    GroupPictures::Group& rec = groups_.Get(group);
    rec.lastDrawn = frame_;
    if (rec.signature.size() != sig.size() ||
        std::memcmp(rec.signature.data(), sig.data(), sig.size()) != 0) {
        // Changed: drawn part by part until it holds still for a frame, so a card
        // that changes every frame (moving, its bar filling) is never drawn twice.
        rec.signature.assign(sig);
        rec.picture.reset();
        rec.oversized = false;
        return GroupShown::AwaitsPicture;
    }
    if (rec.oversized)
        return GroupShown::Parts;
    if (!rec.picture || rec.picture->gone) {
        rec.picture.reset();
        // The picture is made whole, whatever part of the frame is being drawn.
        struct Unclipped {
            bool& on;
            bool was;
            ~Unclipped() { on = was; }
        } unclipped{clipOn_, clipOn_};
        clipOn_ = false;
        // First where its parts reach (a text may run over its box).
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = first; i < first + size_t(count); ++i) {
            const Graphic& g = *order[i].graphic;
            Vec2 q[4];
            if (kinds_[i] == Kind::Text) {
                if (!PlaceText(static_cast<const Text&>(g), m, q))
                    continue;
            } else if (kinds_[i] != Kind::Scroll) {
                Vec3 c[4];
                g.WorldCorners(c);
                for (int k = 0; k < 4; ++k)
                    q[k] = m.ToScreen(c[k]);
            } else {
                continue;
            }
            for (int k = 0; k < 4; ++k)
                x0 = std::min(x0, q[k].x), y0 = std::min(y0, q[k].y), x1 = std::max(x1, q[k].x),
                y1 = std::max(y1, q[k].y);
        }
        const bool shows = x1 > x0 && y1 > y0;
        const int left = shows ? int(std::floor(x0)) - 1 : 0;
        const int top = shows ? int(std::floor(y0)) - 1 : 0;
        const int w = shows ? int(std::ceil(x1)) + 1 - left : 0;
        const int h = shows ? int(std::ceil(y1)) + 1 - top : 0;
        if (shows && (left >= soft_->w || top >= soft_->h || left + w <= 0 || top + h <= 0))
            return GroupShown::Picture;  // wholly off the frame: nothing shows, none is found
        if (w > kMaxSide || h > kMaxSide || size_t(w) * size_t(h) * 4 > groups_.Budget()) {
            rec.oversized = true;  // larger than the budget allows: drawn part by part
            return GroupShown::Parts;
        }
        Mapping into = m;
        into.shift = m.shift + Vec2{float(left), float(top)};
        // What the picture shows: each part's look and the pixels it is laid on,
        // counted from the anchor pixel. Cards alike in both share one picture.
        std::string& look = look_;
        look.clear();
        Put(look, m.pixelsPerUnit);
        for (size_t i = first; i < first + size_t(count); ++i)
            PutShape(look, *order[i].graphic, kinds_[i]);
        if (shows) {
            recording_ = &look;
            recordShift_ = {left - int(origin.x), top - int(origin.y)};
            layer_ = true;
            const int drawn = drawn_;
            for (size_t i = first; i < first + size_t(count); ++i)
                DrawKind(*order[i].graphic, kinds_[i], into);
            drawn_ = drawn;
            layer_ = false;
            recording_ = nullptr;
        }
        rec.picture = groups_.Find(look);
        if (!rec.picture) {
            SurfacePtr pixels;
            if (shows) {
                pixels = NewSurface(w, h);
                if (!pixels) {
                    Log::ErrorOnce(std::string("a group's picture could not be made: ") +
                                   SDL_GetError());
                    rec.oversized = true;
                    return GroupShown::Parts;
                }
                SDL_Surface* screen = soft_;
                const int drawn = drawn_;
                Flush();
                soft_ = pixels.get();
                layer_ = true;
                for (size_t i = first; i < first + size_t(count); ++i)
                    DrawKind(*order[i].graphic, kinds_[i], into);
                soft_ = screen;
                layer_ = false;
                drawn_ = drawn;
            }
            rec.picture =
                groups_.Keep(look, std::move(pixels), left - int(origin.x), top - int(origin.y));
        }
    }
    rec.picture->lastDrawn = frame_;
    if (rec.picture->pixels) {
        ++drawn_;
        LayGroup(rec.picture, int(origin.x) + rec.picture->x, int(origin.y) + rec.picture->y);
    }
    return GroupShown::Picture;
}

void SdlRenderer::LayGroup(GroupPictures::PicturePtr picture, int x, int y) {
    // The group before it is laid now, less what this one's opaque core will hide
    // of it: of a stacked card only the strip the card above leaves is copied.
    const SDL_Rect& core = picture->core;
    LayPending({x + core.x, y + core.y, core.w, core.h});
    pending_ = {std::move(picture), x, y};
}

void SdlRenderer::LayPending(const SDL_Rect& hidden) {
    if (!pending_.picture)
        return;
    Flush();
    // Drawing a part of the frame again, the picture is laid into that part alone.
    if (regionOn_)
        groups_.Composite(*pending_.picture, regionView_, pending_.x - region_.x,
                          pending_.y - region_.y,
                          {hidden.x - region_.x, hidden.y - region_.y, hidden.w, hidden.h});
    else
        groups_.Composite(*pending_.picture, soft_, pending_.x, pending_.y, hidden);
    pending_.picture.reset();
}

void SdlRenderer::Record(const SDL_Rect& dst) {
    // Laid on the group's picture: kept as counted from the anchor pixel.
    Put(*recording_, SDL_Rect{dst.x + recordShift_.x, dst.y + recordShift_.y, dst.w, dst.h});
}

// SDL may batch its draws, while the software paths write to the surface at once. Calling this
// before each direct write keeps the painting order; without it, something queued earlier could
// land on top. It costs nothing when no SDL draw is pending.
void SdlRenderer::Flush() {
    if (queued_)
        SDL_RenderFlush(renderer_);
    queued_ = false;
}

// Narrows r in place to the part inside both the target and the current clip, and returns false if
// nothing is left. It needs a software target.
bool SdlRenderer::Clipped(SDL_Rect& r) const {
    SDL_Rect bounds{0, 0, soft_->w, soft_->h};
    if (clipOn_ && !SDL_IntersectRect(&bounds, &clip_, &bounds))
        return false;
    return SDL_IntersectRect(&r, &bounds, &r);
}

void SdlRenderer::SoftFill(SDL_Rect r, SDL_Color c) {
    if (recording_ && c.a != 0) {
        Record(r);
        Put(*recording_, c);
        return;
    }
    SDL_Rect in = r;
    if (c.a == 0 || !Clipped(in))
        return;
    Flush();
    uint32_t rgb = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    uint32_t a = c.a, ia = 255 - a;
    uint32_t srb = (rgb & 0xFF00FF) * a, sg = (rgb & 0xFF00) * a;
    if (layer_ && a != 255) {
        for (int y = in.y; y < in.y + in.h; ++y) {
            uint32_t* row = PixelRow(soft_, y) + in.x;
            for (int x = 0; x < in.w; ++x)
                LayIn(row[x], rgb, a);
        }
        return;
    }
    if (layer_)
        rgb |= 0xFF000000;  // opaque in the group's picture
    for (int y = in.y; y < in.y + in.h; ++y) {
        uint32_t* row = PixelRow(soft_, y) + in.x;
        if (a == 255) {
            std::fill(row, row + in.w, rgb);
            continue;
        }
        for (int x = 0; x < in.w; ++x) {
            uint32_t d = row[x];
            row[x] = (((srb + (d & 0xFF00FF) * ia) >> 8) & 0xFF00FF) |
                     (((sg + (d & 0xFF00) * ia) >> 8) & 0xFF00);
        }
    }
}

void SdlRenderer::SoftBlit(SDL_Surface* src, SDL_Rect sr, SDL_Rect dst, int flip, Uint8 alpha) {
    if (recording_ && alpha != 0 && sr.w > 0 && sr.h > 0) {
        Record(dst);
        Put(*recording_, sr);
        Put(*recording_, flip);
        Put(*recording_, alpha);
        return;
    }
    SDL_Rect in = dst;
    if (alpha == 0 || sr.w <= 0 || sr.h <= 0 || !Clipped(in))
        return;
    Flush();
    const bool same = sr.w == dst.w && sr.h == dst.h && !flip;
    // The same passes onto the opaque frame or into a group's picture.
    auto pass = [&](auto lay) {
        if (same && alpha == 255) {
            // The common case (a picture made at its drawn size): one straight pass per row.
            for (int y = in.y; y < in.y + in.h; ++y) {
                const uint32_t* srow = PixelRow(src, sr.y + y - dst.y) + sr.x + (in.x - dst.x);
                uint32_t* drow = PixelRow(soft_, y) + in.x;
                for (int x = 0; x < in.w; ++x)
                    lay(drow[x], srow[x], srow[x] >> 24);
            }
            return;
        }
        for (int y = in.y; y < in.y + in.h; ++y) {
            int ty = y - dst.y;
            int sy = same ? ty : int((int64_t(ty) * sr.h) / dst.h);
            if (flip & SDL_FLIP_VERTICAL)
                sy = sr.h - 1 - sy;
            const uint32_t* srow = PixelRow(src, sr.y + sy) + sr.x;
            uint32_t* drow = PixelRow(soft_, y);
            for (int x = in.x; x < in.x + in.w; ++x) {
                int tx = x - dst.x;
                int sx = same ? tx : int((int64_t(tx) * sr.w) / dst.w);
                if (flip & SDL_FLIP_HORIZONTAL)
                    sx = sr.w - 1 - sx;
                uint32_t s = srow[sx];
                uint32_t a = s >> 24;
                if (alpha != 255)
                    a = (a * alpha + 127) / 255;
                lay(drow[x], s, a);
            }
        }
    };
    if (layer_)
        pass([](uint32_t& d, uint32_t s, uint32_t a) { LayIn(d, s, a); });
    else
        pass([](uint32_t& d, uint32_t s, uint32_t a) { LayOver(d, s, a); });
}

// Draws the u, v part of a picture onto four screen corners, given as bottom left, top left, top
// right, bottom right. Straight quads are copied in software if the picture has a surface; the
// others go through SDL as a texture copy or, when turned, as two triangles.
void SdlRenderer::DrawQuad(Pic pic, float u0, float v0, float u1, float v1, const Vec2 q[4],
                           Color c) {
    SDL_Texture* tex = pic.tex;
    if (!pic || c.a <= 0)
        return;
    ++drawn_;
    SDL_Color col = ToSdl(c);
    int tw = 0, th = 0;
    if (pic.surface)
        tw = pic.surface->w, th = pic.surface->h;
    else
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float eps = 0.01f;
    bool axis = std::fabs(q[0].x - q[1].x) < eps && std::fabs(q[2].x - q[3].x) < eps &&
                std::fabs(q[1].y - q[2].y) < eps && std::fabs(q[0].y - q[3].y) < eps;
    // The software copy takes only the alpha from the colour, which is enough because callers pass
    // white and the picture is already coloured.
    if (axis && soft_ && pic.surface) {
        const AxisPlacement at = PlaceAxisQuad(q, u0, v0, u1, v1, tw, th);
        if (at.dst.w > 0 && at.dst.h > 0)
            SoftBlit(pic.surface, at.src, at.dst, at.flip, col.a);
        return;
    }
    if (!tex || layer_)
        return;  // a group's picture takes only what is drawn in software
    queued_ = true;
    if (axis) {
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        const AxisPlacement at = PlaceAxisQuad(q, u0, v0, u1, v1, tw, th);
        if (at.src.w <= 0 || at.src.h <= 0 || at.dst.w <= 0 || at.dst.h <= 0)
            return;
        if (at.flip)
            SDL_RenderCopyEx(renderer_, tex, &at.src, &at.dst, 0, nullptr,
                             SDL_RendererFlip(at.flip));
        else
            SDL_RenderCopy(renderer_, tex, &at.src, &at.dst);
        return;
    }
    // The vertices carry colour and alpha on this path, so the texture's own modulation is set to
    // neutral.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex v[4];
    // v grows downwards in the picture, so the two bottom corners, 0 and 3, take v1.
    const float us[4] = {u0, u0, u1, u1}, vs[4] = {v1, v0, v0, v1};
    for (int i = 0; i < 4; ++i)
        v[i] = {{q[i].x, q[i].y}, col, {us[i], vs[i]}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

// The picture is made at the node's size in pixels, so it is copied without scaling. Nodes under
// one pixel or over the side limit are not drawn.
void SdlRenderer::DrawPlain(const Graphic& g, const Mapping& m) {
    if (g.color.a <= 0)
        return;
    Vec3 s = g.LossyScale();
    int w = Px(g.Size().x * s.x * m.pixelsPerUnit), h = Px(g.Size().y * s.y * m.pixelsPerUnit);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return;
    SpriteKey key;
    key.w = w, key.h = h;
    key.rgb = Rgb(g.color);
    Vec3 c[4];
    g.WorldCorners(c);
    Vec2 q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = m.ToScreen(c[i]);
    DrawQuad(sprites_->Get(key), 0, 0, 1, 1, q, AlphaOnly(g.color));
}

void SdlRenderer::DrawImage(const Image& img, const Mapping& m) {
    Vec3 s = img.LossyScale();
    float sx = s.x * m.pixelsPerUnit, sy = s.y * m.pixelsPerUnit;
    int w = Px(img.Size().x * sx), h = Px(img.Size().y * sy);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return;
    Vec3 c[4];
    img.WorldCorners(c);
    Vec2 q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = m.ToScreen(c[i]);
    // Radius and outline use the smaller of the two scales, so they stay even when a node is
    // stretched: scales 2 and 3 turn a radius of 10 into 20 pixels on both axes.
    float unit = std::min(std::fabs(sx), std::fabs(sy));

    float fill = img.fillMethod == FillMethod::None ? 1 : std::clamp(img.fillAmount, 0.0f, 1.0f);
    bool outlined = img.outlineWidth > 0 && img.outlineColor.a > 0;
    // When DrawSliced returns true it has already dealt with fill and outline. False means it drew
    // nothing, and the whole picture is made below.
    if (img.fillMethod == FillMethod::None && !img.sprite.size() &&
        DrawSliced(img, q, w, h, Px(img.cornerRadius * unit),
                   outlined ? std::max(1, Px(img.outlineWidth * unit)) : 0))
        return;
    if (img.color.a > 0 && fill > 0) {
        SpriteKey key;
        key.w = w, key.h = h;
        if (IsPlainShape(img.sprite)) {
            // The added 1 makes up for integer division: a side of 41 gives 41 / 2 + 1 = 21, not
            // less than the true half of 20.5.
            key.radius =
                IsCircle(img.sprite) ? std::min(w, h) / 2 + 1 : Px(img.cornerRadius * unit);
        } else {
            key.path = img.sprite;
            key.placeholder = img.placeholder;
        }
        // The fill is cut to steps of a two-hundredth, so a moving radial fill makes a limited
        // number of pictures: 0.333 gives 66 * 5 = 330.
        if (img.fillMethod == FillMethod::Radial)
            key.radial = int(fill * 200) * 5;
        key.rgb = Rgb(img.color);
        Pic tex = sprites_->Get(key);
        Color alpha = AlphaOnly(img.color);
        // Quad and picture are cut by the same share, so the shape is uncovered rather than
        // squeezed. At 0.25 from the right, the quad starts three quarters across and u runs from
        // 0.75 to 1. Vertical fills rise from the bottom edge.
        if (img.fillMethod == FillMethod::Horizontal && img.fillFromRight) {
            Vec2 f[4] = {Lerp(q[0], q[3], 1 - fill), Lerp(q[1], q[2], 1 - fill), q[2], q[3]};
            DrawQuad(tex, 1 - fill, 0, 1, 1, f, alpha);
        } else if (img.fillMethod == FillMethod::Horizontal) {
            Vec2 f[4] = {q[0], q[1], Lerp(q[1], q[2], fill), Lerp(q[0], q[3], fill)};
            DrawQuad(tex, 0, 0, fill, 1, f, alpha);
        } else if (img.fillMethod == FillMethod::Vertical) {
            Vec2 f[4] = {q[0], Lerp(q[0], q[1], fill), Lerp(q[3], q[2], fill), q[3]};
            DrawQuad(tex, 0, 1 - fill, 1, 1, f, alpha);
        } else {
            DrawQuad(tex, 0, 0, 1, 1, q, alpha);
        }
    }
    // The outline is a separate ring over the fill. It takes the full quad, so a half-filled bar
    // still has its whole frame.
    if (outlined) {
        SpriteKey key;
        key.w = w, key.h = h;
        key.radius = IsCircle(img.sprite) ? std::min(w, h) / 2 + 1 : Px(img.cornerRadius * unit);
        key.stroke = std::max(1, Px(img.outlineWidth * unit));
        key.rgb = Rgb(img.outlineColor);
        DrawQuad(sprites_->Get(key), 0, 0, 1, 1, q, AlphaOnly(img.outlineColor));
    }
}

void SdlRenderer::FillRect(const SDL_Rect& r, Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0)
        return;
    SDL_Color col = ToSdl(c);
    if (soft_)
        return SoftFill(r, col);
    if (layer_)
        return;
    queued_ = true;
    // Blending is switched off for opaque fills, which simply replace what is there.
    SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRect(renderer_, &r);
}

// Draws a rounded box from four small corners and plain strips, so boxes of different sizes share
// one cached picture. Returns false before anything is drawn if the shape does not qualify.
bool SdlRenderer::DrawSliced(const Image& img, const Vec2 q[4], int w, int h, int radius,
                             int stroke) {
    // Only a shape drawn straight, unflipped and at its own size; a ring must be opaque
    // (its strips are drawn alone, without the fill under them).
    const float eps = 0.01f;
    bool straight = std::fabs(q[0].x - q[1].x) < eps && std::fabs(q[2].x - q[3].x) < eps &&
                    std::fabs(q[1].y - q[2].y) < eps && std::fabs(q[0].y - q[3].y) < eps;
    if (!straight || q[2].x <= q[1].x || q[0].y <= q[1].y)
        return false;
    // The quad's size must lie within a pixel of the rounded one, since the pieces are placed by w
    // and h and are never scaled.
    if (std::fabs(q[2].x - q[1].x - w) >= 1 || std::fabs(q[0].y - q[1].y - h) >= 1)
        return false;
    if (stroke > 0 && img.outlineColor.a < 1)
        return false;
    // c is the side of a corner piece. It must hold both the curve and the ring, and is at least 1
    // so that a square box still has a picture. If two corners do not fit side by side, they would
    // overlap.
    int c = std::max({radius, stroke, 1});
    if (2 * c > w || 2 * c > h)
        return false;

    SpriteKey key;
    // Only the corners are in the picture: a 200 x 100 box with radius 12 and stroke 2 needs c =
    // 12 and a 24 x 24 picture.
    key.w = key.h = 2 * c;
    key.radius = radius;
    key.rgb = Rgb(img.color);
    if (stroke > 0) {
        // Fill and ring in one picture, the fill's alpha made in.
        key.filledRing = true;
        key.fillAlpha = Byte(img.color.a);
        key.stroke = stroke;
        key.ringRgb = Rgb(img.outlineColor);
    } else if (img.color.a <= 0) {
        return true;  // nothing to draw
    }
    Pic corners = sprites_->Get(key);
    if (!corners)
        return false;
    ++drawn_;
    int x0 = int(std::lround(q[1].x)), y0 = int(std::lround(q[1].y));
    // With a ring the fill's alpha is already in the picture, and applying it again would fade the
    // ring too. Without one it is applied while drawing.
    Uint8 alpha = stroke > 0 ? 255 : Byte(img.color.a);
    const SDL_Rect src[4] = {{0, 0, c, c}, {c, 0, c, c}, {0, c, c, c}, {c, c, c, c}};
    const SDL_Rect dst[4] = {{x0, y0, c, c},
                             {x0 + w - c, y0, c, c},
                             {x0, y0 + h - c, c, c},
                             {x0 + w - c, y0 + h - c, c, c}};
    if (soft_ && corners.surface) {
        for (int i = 0; i < 4; ++i)
            SoftBlit(corners.surface, src[i], dst[i], 0, alpha);
    } else if (corners.tex && !layer_) {
        SDL_SetTextureColorMod(corners.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(corners.tex, alpha);
        for (int i = 0; i < 4; ++i)
            SDL_RenderCopy(renderer_, corners.tex, &src[i], &dst[i]);
        queued_ = true;
    }
    Color fill = img.color;
    if (stroke > 0) {
        Color ring = img.outlineColor;
        // The strips meet but do not overlap, because a translucent fill would show darker where
        // drawn twice. For 200 x 100, c = 12 and stroke 2, the top ring strip is 176 x 2, the left
        // one 2 x 76, the middle fill 176 x 96 and each side fill 10 x 76. Where c equals the
        // stroke, the side fills have no width and FillRect drops them.
        FillRect({x0 + c, y0, w - 2 * c, stroke}, ring);
        FillRect({x0 + c, y0 + h - stroke, w - 2 * c, stroke}, ring);
        FillRect({x0, y0 + c, stroke, h - 2 * c}, ring);
        FillRect({x0 + w - stroke, y0 + c, stroke, h - 2 * c}, ring);
        FillRect({x0 + c, y0 + stroke, w - 2 * c, h - 2 * stroke}, fill);
        FillRect({x0 + stroke, y0 + c, c - stroke, h - 2 * c}, fill);
        FillRect({x0 + w - c, y0 + c, c - stroke, h - 2 * c}, fill);
    } else {
        FillRect({x0 + c, y0, w - 2 * c, h}, fill);
        FillRect({x0, y0 + c, c, h - 2 * c}, fill);
        FillRect({x0 + w - c, y0 + c, c, h - 2 * c}, fill);
    }
    return true;
}

void SdlRenderer::DrawText(const Text& t, const Mapping& m) {
    Vec2 q[4];
    const TextTexture* tex = PlaceText(t, m, q);
    if (!tex)
        return;
    // The outline goes first so that the letters lie over it. Both use the same corners.
    if (t.outlineWidth > 0 && t.outlineColor.a > 0 && tex->outline)
        DrawQuad({tex->outline, tex->outlinePixels}, 0, 0, 1, 1, q, AlphaOnly(t.outlineColor));
    DrawQuad({tex->fill, tex->fillPixels}, 0, 0, 1, 1, q, AlphaOnly(t.color));
}

const TextTexture* SdlRenderer::PlaceText(const Text& t, const Mapping& m, Vec2 q[4]) {
    if (t.text.empty() || (t.color.a <= 0 && t.outlineColor.a <= 0))
        return nullptr;
    Vec3 s = t.LossyScale();
    float sx = std::fabs(s.x * m.pixelsPerUnit), sy = std::fabs(s.y * m.pixelsPerUnit);
    if (sx <= 0 || sy <= 0)
        return nullptr;
    TextKey key;
    key.text = t.text;
    const float grow = m.world ? 1.0f : Text::screenScale;
    key.px = int(std::lround(t.fontSize * sy * grow));
    if (key.px < 3 || key.px > 512)
        return nullptr;  // too small to read, or a runaway scale
    key.bold = t.bold;
    key.wrapWidth = t.wrap ? std::max(1, Px(t.Size().x * sx)) : 0;
    key.align = int(t.align);
    key.langHint = t.langHint;
    bool outlined = t.outlineWidth > 0 && t.outlineColor.a > 0;
    key.outlinePx = outlined ? std::max(1, int(std::lround(t.outlineWidth * sy))) : 0;
    key.rgb = Rgb(t.color);
    key.outlineRgb = outlined ? Rgb(t.outlineColor) : 0;
    // Lines wrap inside the outline too, so an outlined line never reaches past the box.
    if (t.wrap)
        key.wrapWidth = std::max(1, key.wrapWidth - 2 * key.outlinePx);
    const TextTexture* tex = texts_->Get(key);
    if (!tex)
        return nullptr;
    // A label that does not wrap shrinks to its box rather than run over its card;
    // one that wraps and may shrink does so when its lines overflow the box's height.
    // Neither goes below its readable floor.
    const int minPx = std::max(3, int(std::lround(t.minFontSize * sy)));
    const int fullPx = key.px;
    auto refit = [&](int px) {
        key.px = px;
        if (outlined)
            key.outlinePx =
                std::max(1, int(std::lround(t.outlineWidth * sy * float(px) / float(fullPx))));
        tex = texts_->Get(key);
    };
    // Fitting goes by where the letters are (their outline included), not by the
    // line's box, so tall Arabic marks and low descenders count too.
    const int boxW = Px(t.Size().x * sx), boxH = Px(t.Size().y * sy);
    auto wide = [&] { return boxW > 0 && tex->ink.w > boxW; };
    auto tall = [&] { return boxH > 0 && tex->ink.h > boxH; };
    if (!t.wrap && wide() && key.px > minPx) {
        float shrink = float(boxW) / float(tex->ink.w);
        refit(std::max(minPx, int(key.px * shrink)));
        if (!tex)
            return nullptr;
    }
    // One pixel at a time: a smaller size may need fewer lines, and the largest
    // size that fits is the one wanted. Each size is kept in the text cache. A label
    // that does not wrap fits its height the same way.
    const bool fitsBox = t.wrap ? t.shrinkToFit : true;
    auto stepDown = [&] {
        for (int step = 0; fitsBox && step < 24 && (tall() || wide()) && key.px > minPx; ++step) {
            refit(key.px - 1);
            if (!tex)
                return false;
        }
        return true;
    };
    if (!stepDown())
        return nullptr;
    // A label still far over its box (a large title at the largest text size) drops
    // by the share it stands over, then steps down again from there.
    if (fitsBox && (tall() || wide()) && key.px > minPx) {
        const float share = std::min(tall() ? float(boxH) / float(tex->ink.h) : 1.0f,
                                     wide() ? float(boxW) / float(tex->ink.w) : 1.0f);
        refit(std::max(minPx, int(float(key.px) * share)));
        if (!tex || !stepDown())
            return nullptr;
    }

    // Place the picture in the rectangle by the alignment, in the node's own units.
    Vec2 size = t.Size(), pivot = t.Pivot();
    float lw = tex->w / sx, lh = tex->h / sy, padX = tex->pad / sx, padY = tex->pad / sy;
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float left = t.align == TextAlign::Left    ? x0 - padX
                 : t.align == TextAlign::Right ? x0 + size.x - lw + padX
                                               : x0 + (size.x - lw) / 2;
    float top = t.valign == TextVAlign::Top      ? y0 + size.y + padY
                : t.valign == TextVAlign::Bottom ? y0 + lh - padY
                                                 : y0 + (size.y + lh) / 2;
    // Letters that fit the box but stand over one edge of it (a line box placed by
    // the alignment, letters reaching past it) move in by that much.
    // The fitting above counts the box in whole pixels, so letters that fit it may
    // stand up to a pixel taller or wider than the box itself: they count as fitting
    // and are set in from the edge they pass.
    auto inside = [](float lo, float hi, float boxLo, float boxHi, float pixel) {
        if (hi - lo > boxHi - boxLo + pixel)
            return 0.0f;
        return lo < boxLo ? boxLo - lo : hi > boxHi ? boxHi - hi : 0.0f;
    };
    left += inside(left + tex->ink.x / sx, left + (tex->ink.x + tex->ink.w) / sx, x0, x0 + size.x,
                   1 / sx);
    top += inside(top - (tex->ink.y + tex->ink.h) / sy, top - tex->ink.y / sy, y0, y0 + size.y,
                  1 / sy);
    Vec3 local[4] = {
        {left, top - lh, 0}, {left, top, 0}, {left + lw, top, 0}, {left + lw, top - lh, 0}};
    for (int i = 0; i < 4; ++i)
        q[i] = m.ToScreen(t.TransformPoint(local[i]));
    if (watchSpills_ && !recording_)
        NoteSpill(t, *tex, m, q);
    return tex;
}

float SdlRenderer::WrappedHeight(const std::string& utf8, float fontSize, float width) {
    TextStyle style;
    style.px = std::max(3, int(std::lround(fontSize * screenScale_)));
    style.wrapWidth = std::max(1, Px(width * screenScale_));
    SurfacePtr s = layout_->Render(utf8, style);
    return s ? float(s->h) / screenScale_ : 0.0f;
}

void SdlRenderer::NoteSpill(const Text& t, const TextTexture& tex, const Mapping& m,
                            const Vec2 q[4]) {
    // Half covered or more counts as a letter; a soft edge of a pixel does not.
    constexpr int kInk = 128;
    constexpr float kSlack = 1.0f;
    SDL_Surface* pixels = tex.outlinePixels ? tex.outlinePixels : tex.fillPixels;
    if (!pixels || !Straight(q))
        return;
    SDL_Rect ink = InkBounds(pixels, kInk);
    if (ink.w == 0)
        return;
    const float qx0 = std::min(q[1].x, q[2].x), qx1 = std::max(q[1].x, q[2].x);
    const float qy0 = std::min(q[0].y, q[1].y), qy1 = std::max(q[0].y, q[1].y);
    const float kx = (qx1 - qx0) / float(pixels->w), ky = (qy1 - qy0) / float(pixels->h);
    const float inkX0 = qx0 + ink.x * kx, inkX1 = qx0 + (ink.x + ink.w) * kx;
    const float inkY0 = qy0 + ink.y * ky, inkY1 = qy0 + (ink.y + ink.h) * ky;
    Vec2 size = t.Size(), pivot = t.Pivot();
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    Vec2 a = m.ToScreen(t.TransformPoint({x0, y0, 0}));
    Vec2 b = m.ToScreen(t.TransformPoint({x0 + size.x, y0 + size.y, 0}));
    const float bx0 = std::min(a.x, b.x), bx1 = std::max(a.x, b.x);
    const float by0 = std::min(a.y, b.y), by1 = std::max(a.y, b.y);
    auto over = [&](float v) { return v > kSlack ? int(std::ceil(v)) : 0; };
    TextSpill spill;
    spill.left = over(bx0 - inkX0);
    spill.right = over(inkX1 - bx1);
    spill.top = over(by0 - inkY0);
    spill.bottom = over(inkY1 - by1);
    if (!spill.left && !spill.right && !spill.top && !spill.bottom)
        return;
    for (const Node* n = &t; n; n = n->Parent())
        spill.path = n->Name() + (spill.path.empty() ? "" : "/" + spill.path);
    spill.text = t.text;
    spills_.push_back(std::move(spill));
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::Screenshot(const std::string& pngPath) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error(std::string("screenshot failed: ") + SDL_GetError());
        return false;
    }
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) != 0) {
        Log::Error(std::string("screenshot failed: ") + SDL_GetError());
        return false;
    }
    // The picture is made in memory and written whole: a disk that fills up half-way
    // fails the screenshot instead of leaving a cut file reported as written.
    std::string png;
    if (!EncodePng(shot.get(), png)) {
        Log::Error("screenshot '" + pngPath + "' could not be made: " + IMG_GetError());
        return false;
    }
    std::string why;
    if (!WriteWholeFile(pngPath, png, why)) {
        Log::Error("screenshot '" + pngPath + "' could not be written: " + why);
        return false;
    }
    return true;
}

}  // namespace ember
