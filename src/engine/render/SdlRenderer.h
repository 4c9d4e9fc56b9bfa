// The renderer on an SDL_Renderer (a window's, or a software one on a surface
// for headless pictures). Draws the graphics in the shared draw order, the one
// the pointer's hit test uses: what is seen on top is what is hit.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontSet.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/GroupPictures.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SvgArt.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/TextMetrics.h"

namespace ember {

class Image;
class Text;
class Graphic;
class Node;
struct DrawItem;
struct TextTexture;

// A text whose letters were drawn outside its own box, by how many pixels on each side.
struct TextSpill {
    std::string path;  // the names of the text's node and its parents, "Root/Panel/Title"
    std::string text;
    int left = 0, right = 0, top = 0, bottom = 0;
};

class SdlRenderer : public Renderer, public TextMetrics {
public:
    // Takes ownership of the SDL renderer. The picture manifest is read from
    // dataDir/Art/CardArt.json (missing: every picture is a placeholder). With the
    // software target surface (RGB888) the renderer blends most pictures into it
    // itself, several times faster than SDL's software blitters.
    SdlRenderer(SDL_Renderer* renderer, const std::string& dataDir,
                SDL_Surface* softwareTarget = nullptr);
    ~SdlRenderer() override;

    void Draw(World& world, const Camera& camera) override;
    // Shaped at the scale the screen canvases were last drawn at.
    float WrappedHeight(const std::string& utf8, float fontSize, float width) override;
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
    // With skipping on, Draw() draws again only the parts of the frame where
    // something changed (the target still holds the rest of the last frame), and
    // leaves a frame that would come out exactly as the last one undrawn: an idle
    // screen costs almost nothing, a moving card about its own size.
    // LastFrameUnchanged() tells whether the last Draw() skipped; DrawnRects() where
    // it drew (the whole frame when skipping is off).
    void SkipUnchangedFrames(bool on) {
        skipUnchanged_ = on;
        damage_.Reset();
    }
    bool LastFrameUnchanged() const { return unchanged_; }
    const std::vector<SDL_Rect>& DrawnRects() const { return drawnRects_; }
    // While watched (a software target only), every text drawn whose letters land
    // outside its box is noted: the check that no label runs over its panel or card.
    void WatchSpills(bool on) {
        watchSpills_ = on;
        spills_.clear();
    }
    const std::vector<TextSpill>& Spills() const { return spills_; }
    // The kept pictures of cached groups (software target only).
    GroupPictures& Groups() { return groups_; }

    // How a graphic's points reach output pixels: through the camera for the world
    // canvas, through the reference fit for screen canvases.
    struct Mapping {
        const Camera* camera = nullptr;
        bool world = true;
        float pixelsPerUnit = 1;
        Vec2 shift{};  // subtracted: where a group's picture lies on screen
        Vec2 ToScreen(Vec3 p) const;
    };

private:
    // What each item of the draw order is, and the runs of the cached groups in it,
    // found again whenever the draw order is built again.
    enum class Kind : uint8_t { Plain, Image, Text, Scroll };
    struct GroupRun {
        const Node* group = nullptr;  // null: the item is drawn alone
        int count = 1;                // the group's items from here on
    };
    void FindGroups(const std::vector<DrawItem>& order);
    void DrawOne(const DrawItem& item, Kind kind, const Mapping& m);
    void DrawKind(const Graphic& g, Kind kind, const Mapping& m);
    // Appends what is seen of a graphic beyond its place: colours, picture, text.
    static void PutLook(std::string& sig, const Graphic& g, Kind kind);
    // The same with its turn, kind, scale, size and pivot: all of it but its place.
    static void PutShape(std::string& sig, const Graphic& g, Kind kind);
    // Compares every item with the last frame's: the rectangles to draw again.
    void FindChanges(const std::vector<DrawItem>& order, const Mapping& worldMap,
                     const Mapping& screenMap);
    // Where an item's pixels can land on screen, a little wide.
    SDL_Rect BoxOf(const DrawItem& item, Kind kind, const Mapping& m);
    // The rectangle a scroll view's viewport cuts its items to.
    static SDL_Rect ViewportOf(const DrawItem& item, const Mapping& m);
    // Draws the frame's items that reach into the clip region.
    void DrawItems(const std::vector<DrawItem>& order, const Mapping& worldMap,
                   const Mapping& screenMap);
    // How a group was drawn. One drawn part by part after a change is laid from its
    // kept picture in the next frame, which may differ from its parts by a rounding
    // at soft edges: it is drawn again then.
    enum class GroupShown : uint8_t { Parts, AwaitsPicture, Picture };
    // Draws a group's items [first, first + count) as its kept picture, made again
    // when what is seen on it changed; else it must be drawn part by part.
    GroupShown DrawGroup(const std::vector<DrawItem>& order, size_t first, int count,
                         const Node* group, const Mapping& m);
    // A group's picture is laid once the next thing drawn is known: when that is
    // another group's picture, what its opaque core covers is left out.
    void LayGroup(GroupPictures::PicturePtr picture, int x, int y);
    void LayPending(const SDL_Rect& hidden = {});
    // Where a text's picture lands on screen, or null when nothing shows.
    const TextTexture* PlaceText(const Text& text, const Mapping& m, Vec2 q[4]);
    void NoteSpill(const Text& t, const TextTexture& tex, const Mapping& m, const Vec2 q[4]);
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
    // While a group's look is taken, what would be laid on its picture is noted
    // instead: here the target rectangle, by the caller what else the laying takes.
    void Record(const SDL_Rect& dst);
    bool Clipped(SDL_Rect& r) const;
    void Flush();
    // Cuts drawing to clip (null: nothing but the region being drawn again); false
    // when nothing of it is left.
    bool SetClip(const SDL_Rect* clip);

    SDL_Renderer* renderer_;
    SDL_Surface* soft_ = nullptr;  // drawn into directly, or null
    bool queued_ = false;          // SDL holds drawing not yet done on soft_
    PictureManifest manifest_;
    SvgArt art_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SpriteCache> sprites_;
    Color clear_{0.10f, 0.11f, 0.13f, 1};
    int drawn_ = 0;
    bool layer_ = false;  // soft_ is a group's picture, with alpha (premultiplied)
    GroupPictures groups_;
    uint64_t frame_ = 0;
    uint64_t orderBuild_ = ~uint64_t{0};
    std::vector<Kind> kinds_;
    std::vector<GroupRun> runs_;
    std::string signature_;  // built each frame for each group, compared with the kept one
    std::string look_;       // what a group's picture shows, the key of the kept pictures
    std::string* recording_ = nullptr;  // the look being taken, or null: drawing
    struct PendingPicture {
        GroupPictures::PicturePtr picture;  // null: none waits
        int x = 0, y = 0;
    } pending_;
    SDL_Point recordShift_{};  // from the picture's top left to the anchor pixel
    bool skipUnchanged_ = false;
    bool unchanged_ = false;
    FrameDamage damage_;
    std::string itemLook_;  // one item's look, built for the comparison
    std::vector<SDL_Rect> drawnRects_;
    // How each cached group was drawn when it last was.
    struct GroupSeen {
        GroupShown shown = GroupShown::Parts;
        uint64_t drawn = 0;    // the last frame it was drawn in
        uint64_t seen = 0;     // the last frame it was in
        uint64_t changed = 0;  // the last frame its look changed in
        int count = 0;         // its items then
        SDL_Rect box{};        // where it lay then
    };
    std::unordered_map<const Node*, GroupSeen> groupShown_;
    std::vector<SDL_Rect> runBoxes_;    // per group run of the frame: where it lies
    std::vector<uint8_t> itemChanged_;  // per item of the frame: new, changed or moved in order
    bool regionOn_ = false;             // drawing only inside region_
    SDL_Rect region_{};
    SDL_Surface* regionView_ = nullptr;  // the frame's pixels inside region_
    std::vector<SurfacePtr> regionViews_;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    float screenScale_ = 1;  // pixels per screen-canvas unit in the last frame
    bool watchSpills_ = false;
    std::vector<TextSpill> spills_;
};

}  // namespace ember
