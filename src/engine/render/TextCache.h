// Rendered strings kept as textures, so a table of 300 cards does not shape its
// names again every frame. Pictures are white; colour is applied when drawn, so
// a fade or a colour change costs nothing. The least recently used go first
// when the cache is over its budget.
#pragma once

#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/TextLayout.h"

namespace ember {

struct TextKey {
    std::string text;
    int px = 0;
    bool bold = false;
    int wrapWidth = 0;
    int align = 1;
    std::string langHint;
    int outlinePx = 0;
    uint32_t rgb = 0xFFFFFF;  // text colour, made into the picture
    uint32_t outlineRgb = 0;  // outline colour
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
};

struct TextTexture {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;     // the grown mask under the fill, when outlined
    int w = 0, h = 0;                   // texture size, outline margin included
    int pad = 0;                        // that margin on each side
    SDL_Rect ink{};                     // where the letters (and outline) are, in texture pixels
    SDL_Surface* fillPixels = nullptr;  // kept for a software target drawn directly
    SDL_Surface* outlinePixels = nullptr;
};

class TextCache {
public:
    // keepPixels: strings keep their pixels (a software target drawn directly).
    TextCache(SDL_Renderer* renderer, TextLayout& layout, bool keepPixels = false,
              size_t budgetBytes = 48u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a string; null when it draws nothing (empty, no font).
    const TextTexture* Get(const TextKey& key);
    size_t Count() const { return map_.size(); }
    size_t Bytes() const { return bytes_; }
    // How many strings were shaped so far (the cache's misses).
    size_t Shaped() const { return shaped_; }
    void Clear();

private:
    struct Entry {
        TextTexture tex;
        SurfacePtr fillPixels, outlinePixels;
        size_t bytes = 0;
        std::list<TextKey>::iterator lru;
        bool empty = false;
    };
    void Evict();
    void Free(Entry& e);
    SDL_Renderer* renderer_;
    TextLayout& layout_;
    bool keepPixels_;
    size_t budget_;
    size_t bytes_ = 0;
    size_t shaped_ = 0;
    std::list<TextKey> lru_;  // most recent first
    std::unordered_map<TextKey, Entry, TextKeyHash> map_;
};

}  // namespace ember
