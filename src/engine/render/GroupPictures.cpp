// The kept pictures of cached groups (see GroupPictures.h).
#include "engine/render/GroupPictures.h"

#include <algorithm>
#include <cstring>

namespace ember {

namespace {
size_t BytesOf(const GroupPictures::Picture& p) {
    size_t n = sizeof(p) + p.opaque.capacity() * sizeof(p.opaque[0]);
    if (p.pixels)
        n += size_t(p.pixels->h) * size_t(p.pixels->pitch);
    return n;
}
}  // namespace

GroupPictures::PicturePtr GroupPictures::Find(const std::string& look) const {
    auto it = pictures_.find(look);
    return it == pictures_.end() ? nullptr : it->second;
}

GroupPictures::PicturePtr GroupPictures::Keep(const std::string& look, SurfacePtr pixels, int x,
                                              int y) {
    auto p = std::make_shared<Picture>();
    p->pixels = std::move(pixels);
    p->x = x, p->y = y;
    FindOpaqueRuns(*p);
    ++made_;
    PicturePtr& kept = pictures_[look];
    if (kept)
        kept->gone = true;
    kept = p;
    return p;
}

void GroupPictures::FindOpaqueRuns(Picture& p) {
    p.opaque.clear();
    p.core = {};
    if (!p.pixels)
        return;
    SDL_Surface* s = p.pixels.get();
    p.opaque.reserve(size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = PixelRow(s, y);
        int first = 0;
        while (first < s->w && (row[first] >> 24) != 255)
            ++first;
        int last = s->w;
        while (last > first && (row[last - 1] >> 24) != 255)
            --last;
        // The longest opaque run from the first opaque pixel: a card's row is
        // soft edge, solid middle, soft edge.
        int end = first;
        while (end < last && (row[end] >> 24) == 255)
            ++end;
        p.opaque.push_back({first, end});
    }
    // The core: of the rows from each one down, the widest run they all share,
    // kept where it covers the most (a card's face less its rounded corners).
    int best = 0;
    for (int top = 0; top < s->h; ++top) {
        int lo = p.opaque[size_t(top)].first, hi = p.opaque[size_t(top)].second;
        for (int y = top; y < s->h && hi > lo; ++y) {
            lo = std::max(lo, p.opaque[size_t(y)].first);
            hi = std::min(hi, p.opaque[size_t(y)].second);
            if (hi <= lo)
                break;
            if ((hi - lo) * (y + 1 - top) > best) {
                best = (hi - lo) * (y + 1 - top);
                p.core = {lo, top, hi - lo, y + 1 - top};
            }
            if ((hi - lo) * (s->h - top) <= best)
                break;  // the rest of the rows cannot do better from here
        }
    }
}

void GroupPictures::Composite(const Picture& p, SDL_Surface* target, int x, int y,
                              const SDL_Rect& hidden) {
    if (!p.pixels)
        return;
    SDL_Surface* s = p.pixels.get();
    const int x0 = std::max(0, x), x1 = std::min(target->w, x + s->w);
    const int y0 = std::max(0, y), y1 = std::min(target->h, y + s->h);
    const int hideA = std::clamp(hidden.x, x0, x1);
    const int hideB = std::clamp(hidden.x + hidden.w, hideA, x1);
    for (int ty = y0; ty < y1; ++ty) {
        const int sy = ty - y;
        const uint32_t* src = PixelRow(s, sy);
        uint32_t* dst = PixelRow(target, ty);
        auto blend = [&](int from, int to) {
            for (int tx = from; tx < to; ++tx) {
                const uint32_t c = src[tx - x];
                const uint32_t a = c >> 24;
                if (a == 0)
                    continue;
                uint32_t& d = dst[tx];
                if (a == 255) {
                    d = c & 0xFFFFFF;
                    continue;
                }
                // The picture's colour is premultiplied: what shows through is scaled.
                const uint32_t ia = 255 - a;
                d = ((c & 0xFF00FF) + ((((d & 0xFF00FF) * ia) >> 8) & 0xFF00FF)) |
                    ((c & 0xFF00) + ((((d & 0xFF00) * ia) >> 8) & 0xFF00));
            }
        };
        // Straight copy of the opaque run (clipped), blending on either side.
        auto lay = [&](int from, int to) {
            const int runA = std::clamp(x + p.opaque[size_t(sy)].first, from, to);
            const int runB = std::clamp(x + p.opaque[size_t(sy)].second, runA, to);
            blend(from, runA);
            if (runB > runA)
                std::memcpy(dst + runA, src + (runA - x), size_t(runB - runA) * 4);
            blend(runB, to);
            laid_ += uint64_t(to - from);
        };
        if (ty >= hidden.y && ty < hidden.y + hidden.h && hideB > hideA) {
            lay(x0, hideA);  // only what shows either side of what covers it
            lay(hideB, x1);
        } else {
            lay(x0, x1);
        }
    }
}

size_t GroupPictures::Bytes() const {
    size_t n = 0;
    for (const auto& [group, g] : groups_)
        n += sizeof(g) + g.signature.capacity();
    for (const auto& [look, p] : pictures_)
        n += look.capacity() + BytesOf(*p);
    return n;
}

void GroupPictures::Trim(uint64_t frame) {
    std::erase_if(groups_,
                  [&](const auto& g) { return frame > g.second.lastDrawn + kForgetFrames; });
    auto letGo = [](Picture& p) {
        p.gone = true;
        p.pixels.reset();  // freed now, though a group may still hold the record
    };
    std::erase_if(pictures_, [&](const auto& p) {
        if (frame <= p.second->lastDrawn + kForgetFrames)
            return false;
        letGo(*p.second);
        return true;
    });
    size_t total = Bytes();
    if (total <= budget_)
        return;
    std::vector<std::pair<uint64_t, const std::string*>> byAge;
    byAge.reserve(pictures_.size());
    for (const auto& [look, p] : pictures_)
        byAge.push_back({p->lastDrawn, &look});
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [drawn, look] : byAge) {
        if (total <= budget_)
            break;
        auto it = pictures_.find(*look);
        total -= look->capacity() + BytesOf(*it->second);
        letGo(*it->second);
        pictures_.erase(it);
    }
}

}  // namespace ember
