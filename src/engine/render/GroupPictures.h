// The kept pictures of cached groups (a card drawn once and then copied): each
// holds the group's drawing with its alpha, the signature of everything seen on
// it when it was made, and when it was last drawn. A budget bounds their memory;
// the least recently drawn go first, and one not drawn for a while is let go.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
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
        std::string signature;  // what was seen on the group when it was drawn
        SurfacePtr pixels;      // premultiplied ARGB; null: the group shows nothing
        int x = 0, y = 0;       // its top left from the group's anchor pixel
        // Per row, the run [first, last) that is wholly opaque: copied straight.
        std::vector<std::pair<int, int>> opaque;
        uint64_t lastDrawn = 0;
        bool ready = false;      // the pixels show what the signature says
        bool oversized = false;  // too large for the budget: drawn part by part
    };

    // The group's picture, made empty when it has none.
    Picture& Get(const Node* group) { return pictures_[group]; }
    // Finds the opaque runs of a freshly drawn picture.
    static void FindOpaqueRuns(Picture& p);
    // Lays the picture over an opaque RGB target with its top left at (x, y).
    static void Composite(const Picture& p, SDL_Surface* target, int x, int y);
    // Called once a frame: lets go of pictures over the budget, least recently
    // drawn first, and of those not drawn for a long while (a card gone).
    void Trim(uint64_t frame);

    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t Budget() const { return budget_; }
    size_t Bytes() const;
    size_t Count() const { return pictures_.size(); }
    // How many pictures were drawn afresh since the start.
    uint64_t Made() const { return made_; }
    void CountMade() { ++made_; }
    void Clear() { pictures_.clear(); }

    static constexpr uint64_t kForgetFrames = 600;

private:
    std::unordered_map<const Node*, Picture> pictures_;
    size_t budget_;
    uint64_t made_ = 0;
};

}  // namespace ember
