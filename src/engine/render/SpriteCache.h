// Textures of pictures and shapes at the pixel size they are drawn: rounded
// rectangles and rings for panels, badges and outlines, and the manifest's
// drawn pictures (an icon in its kind's frame, see SvgArt). A path without a
// picture gets a placeholder face: its letter on a disc tinted from the path,
// so a missing picture is seen, never an empty box. Each picture is made in
// its tint; only its alpha is applied when drawn.
#pragma once

#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/FontSet.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/SvgArt.h"
#include "engine/render/TextLayout.h"

namespace ember {

struct SpriteKey {
    std::string path;         // empty: a plain shape
    std::string placeholder;  // the letter of a placeholder face
    int w = 0, h = 0;
    int radius = 0;           // plain shapes: corner radius in pixels
    int stroke = 0;           // plain shapes: only a ring of this width
    int radial = 1000;        // radial fill in thousandths; 1000 is whole
    uint32_t rgb = 0xFFFFFF;  // the tint, made into the picture (alpha is applied when drawn)
    // A filled shape with its ring in one picture (the corners of a sliced shape):
    // the fill's alpha and the ring's colour are made in too.
    bool filledRing = false;
    int fillAlpha = 255;
    uint32_t ringRgb = 0;
    bool operator==(const SpriteKey&) const = default;
};

// A made picture: its texture, and its pixels when the renderer draws them itself.
struct Pic {
    SDL_Texture* tex = nullptr;
    SDL_Surface* surface = nullptr;
    explicit operator bool() const { return tex || surface; }
};

struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const;
};

class SpriteCache {
public:
    // keepPixels: pictures keep their pixels (a software target drawn directly).
    SpriteCache(SDL_Renderer* renderer, const PictureManifest& manifest, SvgArt& art,
                TextLayout& layout, bool keepPixels = false, size_t budgetBytes = 64u << 20);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    Pic Get(const SpriteKey& key);
    // A path drawn as a placeholder (no picture in the manifest).
    bool IsPlaceholder(const std::string& path) const;
    size_t Count() const { return map_.size(); }
    void Clear();

    // The pixels a key stands for (tests look at them without a renderer).
    SurfacePtr Make(const SpriteKey& key);

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        std::shared_ptr<SDL_Surface> surface;
        size_t bytes = 0;
        std::list<SpriteKey>::iterator lru;
    };
    SurfacePtr MakePlaceholder(const SpriteKey& key);
    SDL_Renderer* renderer_;
    const PictureManifest& manifest_;
    SvgArt& art_;
    TextLayout& layout_;
    bool keepPixels_;
    size_t budget_;
    size_t bytes_ = 0;
    std::list<SpriteKey> lru_;
    std::unordered_map<SpriteKey, Entry, SpriteKeyHash> map_;
};

// A stable colour for a path, for placeholder discs.
Color PlaceholderColor(const std::string& path);

}  // namespace ember
