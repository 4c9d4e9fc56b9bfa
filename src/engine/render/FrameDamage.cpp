// Finding the changed parts of a frame (see FrameDamage.h).
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cstring>

namespace ember {

namespace {
int64_t Area(const SDL_Rect& r) {
    return int64_t(r.w) * int64_t(r.h);
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
// What merging two rectangles costs: the pixels drawn that neither needed.
int64_t Waste(const SDL_Rect& a, const SDL_Rect& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
}
}  // namespace

void FrameDamage::Begin(int w, int h, std::string_view key) {
    std::swap(items_, last_);
    std::swap(looks_, lastLooks_);
    std::swap(key_, lastKey_);
    key_.assign(key);
    whole_ = w != w_ || h != h_ || key_ != lastKey_;
    anew_ = whole_;
    w_ = w, h_ = h;
    items_.clear();
    looks_.clear();
    matched_.assign(last_.size(), 0);
    indexed_ = false;
    lastInOrder_ = -1;
    boxes_.clear();
    placing_ = false;
}

bool FrameDamage::Note(const void* id, std::string_view look) {
    const size_t at = items_.size();
    Item item;
    item.id = id;
    item.at = uint32_t(looks_.size());
    item.len = uint32_t(look.size());
    looks_.append(look);
    // Mostly the same item stands at the same place as in the last frame; the index
    // is made only once the order has changed.
    int64_t old = -1;
    if (at < last_.size() && last_[at].id == id) {
        old = int64_t(at);
    } else {
        if (!indexed_) {
            lastIndex_.clear();
            for (size_t i = 0; i < last_.size(); ++i)
                lastIndex_.emplace(last_[i].id, uint32_t(i));
            indexed_ = true;
        }
        auto it = lastIndex_.find(id);
        if (it != lastIndex_.end())
            old = it->second;
    }
    lastChanged_ = true;
    // A frame drawn from otherwise (another camera) places every item anew.
    if (anew_ || old < 0 || matched_[size_t(old)]) {
        items_.push_back(item);
        placing_ = true;
        return true;  // new here
    }
    matched_[size_t(old)] = 1;
    const Item& was = last_[size_t(old)];
    const bool same = was.len == item.len &&
                      std::memcmp(lastLooks_.data() + was.at, look.data(), look.size()) == 0;
    // An item drawn before one it followed in the last frame covers it otherwise now.
    const bool inOrder = old > lastInOrder_;
    if (inOrder)
        lastInOrder_ = old;
    if (same) {
        item.box = was.box;
        items_.push_back(item);
        lastChanged_ = !inOrder;
        if (!inOrder)
            Add(was.box);
        return false;
    }
    Add(was.box);
    items_.push_back(item);
    placing_ = true;
    return true;
}

void FrameDamage::Place(SDL_Rect box) {
    if (!placing_ || items_.empty())
        return;
    placing_ = false;
    items_.back().box = box;
    Add(box);
}

void FrameDamage::Touch(SDL_Rect box) {
    Add(box);
}

void FrameDamage::Add(SDL_Rect box) {
    if (whole_)
        return;
    const SDL_Rect frame{0, 0, w_, h_};
    if (!SDL_IntersectRect(&box, &frame, &box))
        return;
    boxes_.push_back(box);
    // So many changes that merging them costs more than drawing it all.
    if (boxes_.size() > kMaxBoxes)
        whole_ = true;
}

const std::vector<SDL_Rect>& FrameDamage::Finish() {
    rects_.clear();
    if (!whole_)
        for (size_t i = 0; i < last_.size(); ++i)
            if (!matched_[i])
                Add(last_[i].box);  // gone
    if (!whole_)
        Merge();
    if (whole_) {
        rects_.assign(1, SDL_Rect{0, 0, w_, h_});
        if (w_ <= 0 || h_ <= 0)
            rects_.clear();
    }
    return rects_;
}

void FrameDamage::Merge() {
    // Each box joins a rectangle it overlaps or lies close to, as long as that draws
    // little more than the two would alone.
    for (SDL_Rect box : boxes_) {
        for (size_t k = 0; k < rects_.size();) {
            const int64_t waste = Waste(rects_[k], box);
            if (waste <= (Area(rects_[k]) + Area(box)) / 4 ||
                SDL_HasIntersection(&rects_[k], &box)) {
                box = Union(rects_[k], box);
                rects_[k] = rects_.back();
                rects_.pop_back();
                k = 0;  // the larger box may now reach others
                continue;
            }
            ++k;
        }
        rects_.push_back(box);
    }
    while (rects_.size() > kMaxRects) {
        size_t a = 0, b = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                const int64_t w = Waste(rects_[i], rects_[j]);
                if (w < best)
                    best = w, a = i, b = j;
            }
        rects_[a] = Union(rects_[a], rects_[b]);
        rects_[b] = rects_.back();
        rects_.pop_back();
    }
    Band();
    int64_t area = 0;
    for (const SDL_Rect& r : rects_)
        area += Area(r);
    // Most of the frame: one pass over it all costs less than many over its parts.
    if (area * 10 > int64_t(w_) * int64_t(h_) * 6)
        whole_ = true;
}

void FrameDamage::Band() {
    // A merged rectangle spans the gaps between its boxes (a carried stack's cards
    // trail off at a slant): it is cut into bands, each as wide as its boxes reach,
    // and bands alike are joined again.
    banded_.clear();
    for (const SDL_Rect& r : rects_) {
        const size_t first = banded_.size();
        for (int y = r.y; y < r.y + r.h; y += kBand) {
            const SDL_Rect band{r.x, y, r.w, std::min(kBand, r.y + r.h - y)};
            int x0 = r.x + r.w, x1 = r.x;
            for (const SDL_Rect& b : boxes_) {
                SDL_Rect in;
                if (SDL_IntersectRect(&b, &band, &in))
                    x0 = std::min(x0, in.x), x1 = std::max(x1, in.x + in.w);
            }
            if (x1 <= x0)
                continue;
            const SDL_Rect cut{x0, band.y, x1 - x0, band.h};
            SDL_Rect* above = banded_.size() > first ? &banded_.back() : nullptr;
            if (above && above->y + above->h == cut.y &&
                Waste(*above, cut) * 8 <= Area(*above) + Area(cut))
                *above = Union(*above, cut);
            else
                banded_.push_back(cut);
        }
    }
    rects_.swap(banded_);
}

void FrameDamage::Reset() {
    items_.clear();
    last_.clear();
    looks_.clear();
    lastLooks_.clear();
    key_.clear();
    lastKey_.clear();
    w_ = h_ = 0;
    whole_ = true;
}

}  // namespace ember
