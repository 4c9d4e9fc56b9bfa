// The cache of rendered strings (see TextCache.h).
#include "engine/render/TextCache.h"

#include <functional>

namespace ember {

namespace {
// Turns a string with its style and colours into textures once and hands the same ones back on
// later calls. On a miss Get has the layout draw the letters, grows the outline from them, tints
// both and files the entry. lru_ and map_ hold the same keys and bytes_ sums the entries' sizes,
// so adding or evicting updates all three. A pointer from Get lasts until a later Get evicts its
// entry or Clear removes it.
Color RgbColor(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}
}  // namespace

size_t TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(size_t(k.px));
    mix(size_t(k.bold));
    mix(size_t(k.wrapWidth));
    mix(size_t(k.align));
    mix(std::hash<std::string>()(k.langHint));
    mix(size_t(k.outlinePx));
    mix(size_t(k.rgb));
    mix(size_t(k.outlineRgb));
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, TextLayout& layout, bool keepPixels,
                     size_t budgetBytes)
    : renderer_(renderer), layout_(layout), keepPixels_(keepPixels), budget_(budgetBytes) {}

TextCache::~TextCache() {
    Clear();
}

// Releases the textures and their share of bytes_ only; the caller still has to drop the entry
// from map_ and lru_.
void TextCache::Free(Entry& e) {
    if (e.tex.fill)
        SDL_DestroyTexture(e.tex.fill);
    if (e.tex.outline)
        SDL_DestroyTexture(e.tex.outline);
    bytes_ -= e.bytes;
}

void TextCache::Clear() {
    for (auto& [k, e] : map_)
        Free(e);
    map_.clear();
    lru_.clear();
}

void TextCache::Evict() {
    // The last entry stays even when it alone exceeds the budget, since Get is about to return it.
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto it = map_.find(lru_.back());
        Free(it->second);
        map_.erase(it);
        lru_.pop_back();
    }
}

namespace {
// Half covered or more counts as a letter; a soft edge of a pixel does not.
constexpr int kInk = 128;
}  // namespace

const TextTexture* TextCache::Get(const TextKey& key) {
    if (auto it = map_.find(key); it != map_.end()) {
        // Splicing moves the node to the front without invalidating the iterator kept in the
        // entry.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.empty ? nullptr : &it->second.tex;
    }
    ++shaped_;
    TextStyle style;
    style.px = key.px;
    style.bold = key.bold;
    style.wrapWidth = key.wrapWidth;
    style.align = LineAlign(key.align);
    style.langHint = key.langHint;
    SurfacePtr fill = layout_.Render(key.text, style);

    Entry e;
    if (fill && key.outlinePx > 0) {
        int pad = key.outlinePx;
        SurfacePtr padded = NewSurface(fill->w + 2 * pad, fill->h + 2 * pad);
        // Without blending, the blit copies colour and alpha into the padded surface unchanged.
        SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{pad, pad, fill->w, fill->h};
        SDL_BlitSurface(fill.get(), nullptr, padded.get(), &at);
        SurfacePtr grown = GrowAlpha(padded.get(), pad);
        e.tex.ink = InkBounds(grown.get(), kInk);
        Multiply(grown.get(), RgbColor(key.outlineRgb));
        e.tex.outline = SDL_CreateTextureFromSurface(renderer_, grown.get());
        if (keepPixels_)
            e.outlinePixels = std::move(grown);
        fill = std::move(padded);
        e.tex.pad = pad;
    }
    if (fill) {
        // With an outline, the bounds already come from the grown mask, which is wider than the
        // letters.
        if (!e.tex.outline)
            e.tex.ink = InkBounds(fill.get(), kInk);
        Multiply(fill.get(), RgbColor(key.rgb));
        e.tex.fill = SDL_CreateTextureFromSurface(renderer_, fill.get());
        e.tex.w = fill->w;
        e.tex.h = fill->h;
        for (SDL_Texture* t : {e.tex.fill, e.tex.outline})
            if (t)
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Four bytes a pixel: 44 x 24 takes 4224, doubled to 8448 by an outline and to 16896 when
        // pixels are kept.
        e.bytes = size_t(fill->w) * fill->h * 4 * (e.tex.outline ? 2 : 1) * (keepPixels_ ? 2 : 1);
        if (keepPixels_)
            e.fillPixels = std::move(fill);
    }
    // A string that draws nothing is filed as well, so asking again does not shape it again.
    e.empty = !e.tex.fill;
    lru_.push_front(key);
    e.lru = lru_.begin();
    bytes_ += e.bytes;
    e.tex.fillPixels = e.fillPixels.get();
    e.tex.outlinePixels = e.outlinePixels.get();
    auto [it, ok] = map_.emplace(key, std::move(e));
    // Points into the map's own element, which stays put while Evict erases others.
    const TextTexture* out = it->second.empty ? nullptr : &it->second.tex;
    Evict();
    // Eviction never removes the entry just made (it is the most recent).
    return out;
}

}  // namespace ember
