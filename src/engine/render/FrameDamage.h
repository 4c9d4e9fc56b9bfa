// What changed on screen from one frame to the next: the boxes of the items that
// moved, changed their look, came, went or changed places in the drawing order,
// merged into a few rectangles. Only those are drawn again and handed on to the
// window or the page; the rest of the last frame stays as it was.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ember {

class FrameDamage {
public:
    // Starts a frame of a w x h picture. key holds what the whole frame is drawn from
    // (its size, background, scales, camera): a key unlike the last frame's, or no last
    // frame, makes the whole frame change and every item's box wanted again.
    void Begin(int w, int h, std::string_view key);
    // The next item in drawing order, by its identity and the bytes of all that is seen
    // of it. True when its box is wanted (it is new or looks otherwise): Place() gives
    // it before the next item is noted. Else it keeps the box it had.
    bool Note(const void* id, std::string_view look);
    void Place(SDL_Rect box);
    // Whether the item noted last is new, looks otherwise or was drawn in another order.
    bool LastChanged() const { return lastChanged_; }
    // Where a noted item of this frame lies.
    const SDL_Rect& BoxOf(size_t item) const { return items_[item].box; }
    // Marks a part of the frame changed whatever its items say.
    void Touch(SDL_Rect box);
    // Ends the frame: the rectangles that changed, none when the frame is the last one
    // again, the whole frame alone when most of it changed.
    const std::vector<SDL_Rect>& Finish();
    const std::vector<SDL_Rect>& Changed() const { return rects_; }
    // Forgets the last frame: the next one changes whole.
    void Reset();

    // More rectangles than this are merged, the closest first, before they are cut into
    // bands: each band costs a pass over the drawing order and a hand-over.
    static constexpr size_t kMaxRects = 16;
    // More changed boxes than this in a frame: merging them would cost more than
    // drawing the whole frame.
    static constexpr size_t kMaxBoxes = 4096;
    static constexpr int kBand = 64;  // the height of a band, in pixels

private:
    struct Item {
        const void* id = nullptr;
        uint32_t at = 0, len = 0;  // its look in the frame's bytes
        SDL_Rect box{};
    };
    void Add(SDL_Rect box);
    void Merge();
    void Band();

    int w_ = 0, h_ = 0;
    bool whole_ = true;
    bool anew_ = true;  // the key changed: every item is placed again
    bool placing_ = false;
    bool lastChanged_ = false;
    std::string key_, lastKey_;
    std::vector<Item> items_, last_;
    std::string looks_, lastLooks_;
    std::vector<uint8_t> matched_;  // per item of the last frame: seen again
    std::unordered_map<const void*, uint32_t> lastIndex_;
    bool indexed_ = false;
    int64_t lastInOrder_ = -1;  // the last frame's index of the latest item seen in order
    std::vector<SDL_Rect> boxes_, rects_, banded_;
};

}  // namespace ember
