// The kept pictures of cached groups (a card drawn once and then copied). A
// picture is keyed by what it shows: the looks of the group's parts and the
// pixels they land on from the group's anchor pixel, not which objects show
// them nor where on the table they lie, so a thousand wood cards lying alike
// share one picture. Each group remembers the signature of what it showed when
// it last looked (its parts, their places to the sub-pixel) and the picture that
// stood for it then, so a card at rest finds its picture again at little cost.
// A budget bounds the pictures' memory; the least recently drawn go first, and
// one not drawn for a while is let go.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Raster.h"

namespace ember {

class Node;

class GroupPictures {
public:
    explicit GroupPictures(size_t budgetBytes = 64u << 20) : budget_(budgetBytes) {}

    struct Picture {
        SurfacePtr pixels;  // premultiplied ARGB; null: the group shows nothing
        int x = 0, y = 0;   // its top left from the group's anchor pixel
        // Per row, the run [first, last) that is wholly opaque: copied straight.
        std::vector<std::pair<int, int>> opaque;
        // The largest rectangle of it wholly opaque: what hides whatever lies under it.
        SDL_Rect core{};
        uint64_t lastDrawn = 0;
        bool gone = false;  // let go over the budget: its groups look for another
    };
    using PicturePtr = std::shared_ptr<Picture>;

    // What a group showed when it last looked, and the picture standing for it.
    struct Group {
        std::string signature;  // its parts and their places when last drawn
        PicturePtr picture;     // null: not yet found (changed, or let go)
        uint64_t lastDrawn = 0;
        bool oversized = false;  // too large for the budget: drawn part by part
    };

    // The group's record, made empty when it has none.
    Group& Get(const Node* group) { return groups_[group]; }
    // The picture showing `look`, or null when none is kept.
    PicturePtr Find(const std::string& look) const;
    // Keeps a freshly drawn picture for `look` (its opaque runs found here).
    PicturePtr Keep(const std::string& look, SurfacePtr pixels, int x, int y);

    // Finds the opaque runs and core of a freshly drawn picture.
    static void FindOpaqueRuns(Picture& p);
    // Lays the picture over an opaque RGB target with its top left at (x, y),
    // but for what lies in `hidden` (target pixels something opaque covers next).
    void Composite(const Picture& p, SDL_Surface* target, int x, int y,
                   const SDL_Rect& hidden = {});
    // Called once a frame: lets go of pictures over the budget, least recently
    // drawn first, and of pictures and groups not drawn for a long while.
    void Trim(uint64_t frame);

    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t Budget() const { return budget_; }
    size_t Bytes() const;
    // How many pictures are kept (groups that look alike share one).
    size_t Count() const { return pictures_.size(); }
    // How many pictures were drawn afresh since the start.
    uint64_t Made() const { return made_; }
    // How many pixels of pictures were laid on the target since the start.
    uint64_t Laid() const { return laid_; }

    static constexpr uint64_t kForgetFrames = 600;

private:
    std::unordered_map<const Node*, Group> groups_;
    std::unordered_map<std::string, PicturePtr> pictures_;
    size_t budget_;
    uint64_t made_ = 0;
    uint64_t laid_ = 0;
};

}  // namespace ember
