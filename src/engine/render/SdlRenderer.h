// The renderer on an SDL_Renderer (a window's, or a software one on a surface
// for headless pictures). Draws the graphics in the shared draw order, the one
// the pointer's hit test uses: what is seen on top is what is hit.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FontSet.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"

namespace ember {

class Image;
class Text;
class Graphic;

class SdlRenderer : public Renderer {
public:
    // Takes ownership of the SDL renderer. The picture manifest is read from
    // dataDir/Art/CardArt.json (missing: every picture is a placeholder). With the
    // software target surface (RGB888) the renderer blends most pictures into it
    // itself, several times faster than SDL's software blitters.
    SdlRenderer(SDL_Renderer* renderer, const std::string& dataDir,
                SDL_Surface* softwareTarget = nullptr);
    ~SdlRenderer() override;

    void Draw(World& world, const Camera& camera) override;
    void Present() override;
    bool Screenshot(const std::string& pngPath) override;

    void SetClearColor(Color c) { clear_ = c; }
    SDL_Renderer* Sdl() const { return renderer_; }
    FontSet& Fonts() { return *fonts_; }
    TextLayout& Layout() { return *layout_; }
    TextCache& Texts() { return *texts_; }
    SpriteCache& Sprites() { return *sprites_; }
    PictureManifest& Manifest() { return manifest_; }
    int LastDrawCount() const { return drawn_; }

    // How a graphic's points reach output pixels: through the camera for the world
    // canvas, through the reference fit for screen canvases.
    struct Mapping {
        const Camera* camera = nullptr;
        bool world = true;
        float pixelsPerUnit = 1;
        Vec2 ToScreen(Vec3 p) const;
    };

private:
    void DrawImage(const Image& img, const Mapping& m);
    void DrawText(const Text& text, const Mapping& m);
    void DrawPlain(const Graphic& g, const Mapping& m);
    // A plain rounded shape lying straight on screen, drawn as solid rectangles and
    // four small corner pictures: most of a card is then filled, not blended.
    bool DrawSliced(const Image& img, const Vec2 q[4], int w, int h, int radius, int stroke);
    void FillRect(const SDL_Rect& r, Color c);
    // Draws the texture region [u0,u1]x[v0,v1] (0..1, v down) onto the screen quad
    // (bottom left, top left, top right, bottom right).
    void DrawQuad(Pic pic, float u0, float v0, float u1, float v1, const Vec2 q[4], Color c);
    // The direct software path: blends src (or its part) into dst, scaling by
    // nearest pixel when the sizes differ, inside the clip.
    void SoftBlit(SDL_Surface* src, SDL_Rect srcRect, SDL_Rect dst, int flip, Uint8 alpha);
    void SoftFill(SDL_Rect r, SDL_Color c);
    bool Clipped(SDL_Rect& r) const;
    void Flush();
    void SetClip(const SDL_Rect* clip);

    SDL_Renderer* renderer_;
    SDL_Surface* soft_ = nullptr;  // drawn into directly, or null
    bool queued_ = false;          // SDL holds drawing not yet done on soft_
    PictureManifest manifest_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SpriteCache> sprites_;
    Color clear_{0.10f, 0.11f, 0.13f, 1};
    int drawn_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
};

}  // namespace ember
