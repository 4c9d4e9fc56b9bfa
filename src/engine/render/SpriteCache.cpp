// Pictures and shapes as textures (see SpriteCache.h).
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Utf8.h"

namespace ember {

// Builds pictures and plain shapes as textures at an exact size and keeps them for reuse within a
// memory budget. A request looks its key up in the map; on a miss the pixels are made from a
// shape, the art or a placeholder, then uploaded and stored. The map and the recency list must
// change together, since each entry holds an iterator to its own place in the list.
size_t SpriteKeyHash::operator()(const SpriteKey& k) const {
    size_t h = std::hash<std::string>()(k.path);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.placeholder));
    mix(size_t(k.w));
    mix(size_t(k.h));
    mix(size_t(k.radius));
    mix(size_t(k.stroke));
    mix(size_t(k.radial));
    mix(size_t(k.rgb));
    mix(size_t(k.filledRing) | size_t(k.fillAlpha) << 1 | size_t(k.ringRgb) << 9);
    return h;
}

Color PlaceholderColor(const std::string& path) {
    // FNV-1a of the path picks a soft hue; the same card always gets the same one.
    uint32_t h = 2166136261u;
    for (unsigned char c : path)
        h = (h ^ c) * 16777619u;
    // The hue runs from 0 to just under 6, one unit per case below. A remainder of 90 gives hue
    // 1.5 and x 0.5, so red 0.5 and green 1, softened to 0.65, 0.85 and 0.45.
    float hue = float(h % 360) / 60.0f;
    float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (int(hue)) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        default:
            r = 1, b = x;
            break;
    }
    // Pastel: half way to white, then a little darker so a white letter reads on it.
    auto soft = [](float v) { return (0.45f + 0.4f * v); };
    return {soft(r), soft(g), soft(b), 1};
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, const PictureManifest& manifest, SvgArt& art,
                         TextLayout& layout, bool keepPixels, size_t budgetBytes)
    : renderer_(renderer),
      manifest_(manifest),
      art_(art),
      layout_(layout),
      keepPixels_(keepPixels),
      budget_(budgetBytes) {}

// Must run while the SDL renderer still exists, because the textures belong to it.
SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Clear() {
    for (auto& [k, e] : map_)
        if (e.tex)
            SDL_DestroyTexture(e.tex);
    map_.clear();
    lru_.clear();
    bytes_ = 0;
}

bool SpriteCache::IsPlaceholder(const std::string& path) const {
    return !manifest_.Find(path);
}

SurfacePtr SpriteCache::MakePlaceholder(const SpriteKey& key) {
    SurfacePtr out = Disc(key.w, key.h);
    if (!out)
        return out;
    // Tinted before the label is laid on, so the label keeps its own colour.
    Multiply(out.get(), PlaceholderColor(key.path));
    // The placeholder letter, or the last part of the path ("Card/1234" -> "1234").
    std::string label = key.placeholder;
    // Without a slash rfind gives npos, and adding 1 wraps to 0: the whole path is the label.
    if (label.empty())
        label = key.path.substr(key.path.rfind('/') + 1);
    TextStyle style;
    // Counts code points, not bytes, so one accented letter still gets the largest size. Two
    // letters on a 100 by 80 disc get 33 pixels.
    int n = int(DecodeUtf8(label).size());
    style.px = std::max(6, int(std::min(key.w, key.h) * (n <= 1 ? 0.56f : n <= 2 ? 0.42f : 0.3f)));
    style.bold = true;
    if (SurfacePtr text = layout_.Render(label, style)) {
        // A label wider than the disc shrinks in proportion: 120 by 30 on a width of 80 becomes 80
        // by 20.
        if (text->w > key.w)
            text = ScaleArea(text.get(), key.w, std::max(1, text->h * key.w / text->w));
        BlendOver(out.get(), text.get(), (key.w - text->w) / 2, (key.h - text->h) / 2);
    }
    return out;
}

SurfacePtr SpriteCache::Make(const SpriteKey& key) {
    SurfacePtr s;
    auto rgb = [](uint32_t v, float a) {
        return Color{((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f,
                     a};
    };
    // Fill and ring have separate colours, so they are tinted apart and joined here; returning
    // early skips the radial cut and the shared tint below.
    if (key.path.empty() && key.filledRing) {
        s = RoundedRect(key.w, key.h, float(key.radius));
        Multiply(s.get(), rgb(key.rgb, key.fillAlpha / 255.0f));
        SurfacePtr ring = RoundedRect(key.w, key.h, float(key.radius), float(key.stroke));
        Multiply(ring.get(), rgb(key.ringRgb, 1));
        BlendOver(s.get(), ring.get(), 0, 0);
        return s;
    }
    if (key.path.empty()) {
        s = key.stroke > 0 ? RoundedRect(key.w, key.h, float(key.radius), float(key.stroke))
                           : RoundedRect(key.w, key.h, float(key.radius));
    } else if (const Picture* pic = manifest_.Find(key.path)) {
        std::string error;
        s = art_.Render(*pic, key.w, key.h, error);
        if (!s) {
            Log::ErrorOnce("picture '" + key.path + "' cannot be drawn (" + error +
                           "); showing a placeholder");
            s = MakePlaceholder(key);
        }
    } else {
        Log::ErrorOnce("no picture for '" + key.path +
                       "' in the art manifest; showing a placeholder");
        s = MakePlaceholder(key);
    }
    // The cut is held in thousandths: 250 passes 0.25, and 1000 or more leaves the picture whole.
    if (s && key.radial < 1000)
        RadialCut(s.get(), key.radial / 1000.0f);
    // The colour is part of the picture: the software renderer blends untinted pictures much
    // faster.
    if (s && key.rgb != 0xFFFFFF)
        Multiply(s.get(), rgb(key.rgb, 1));
    return s;
}

// The result's pointers stay owned by the cache and last only until the entry is evicted or the
// cache cleared.
Pic SpriteCache::Get(const SpriteKey& key) {
    if (key.w <= 0 || key.h <= 0)
        return {};
    if (auto it = map_.find(key); it != map_.end()) {
        // Splicing moves the node to the front without invalidating the iterator stored in the
        // entry.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return {it->second.tex, it->second.surface.get()};
    }
    SurfacePtr s = Make(key);
    Entry e;
    if (s) {
        e.tex = SDL_CreateTextureFromSurface(renderer_, s.get());
        if (e.tex)
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        // Four bytes a pixel, doubled when the pixels are kept beside the texture: 100 by 50
        // counts 20000 or 40000.
        e.bytes = size_t(s->w) * s->h * 4 * (keepPixels_ ? 2 : 1);
        if (keepPixels_)
            e.surface = std::shared_ptr<SDL_Surface>(s.release(), SDL_FreeSurface);
    }
    // A failed build is stored too, so asking again does not repeat the work.
    lru_.push_front(key);
    e.lru = lru_.begin();
    bytes_ += e.bytes;
    // Taken before the move below, which empties the entry's surface pointer.
    Pic pic{e.tex, e.surface.get()};
    map_.emplace(key, std::move(e));
    // Drops the least recently used first. The new entry is at the front and the last one stays,
    // so the returned picture survives even when it alone exceeds the budget.
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto it = map_.find(lru_.back());
        if (it->second.tex)
            SDL_DestroyTexture(it->second.tex);
        bytes_ -= it->second.bytes;
        map_.erase(it);
        lru_.pop_back();
    }
    return pic;
}

}  // namespace ember
