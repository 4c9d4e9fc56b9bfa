// Composing and rasterising the drawn pictures (see SvgArt.h).
#include "engine/render/SvgArt.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/res/WholeFile.h"

namespace ember {

namespace {
// Lays an icon's drawing into the empty group of a frame and turns the joined SVG text into
// pixels. Loads runs Render, Render runs Compose, and Compose takes both files through Read, which
// keeps the results in files_ for the object's lifetime. A failure travels up as an empty string
// or null, with the reason in `error`.
constexpr const char* kIconGroup = "<g id=\"icon\"";

// Clamps each channel and rounds it to the nearest step, so 0.5 gives 127.5 + 0.5 = 128, written
// as 80.
std::string Hex(Color c) {
    auto byte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

// What lies inside the icon's <svg> element, its "currentColor" made the ink.
std::optional<std::string> IconBody(const std::string& svg, const std::string& ink) {
    // Starting at the tag skips any prolog before it; a missing tag leaves npos, which ends in
    // nullopt below.
    size_t open = svg.find("<svg");
    size_t start = open == std::string::npos ? open : svg.find('>', open);
    size_t end = svg.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return std::nullopt;
    std::string body = svg.substr(start + 1, end - start - 1);
    static const std::string kCurrent = "currentColor";
    // The search resumes after the inserted ink, so replaced text is not scanned again.
    for (size_t at = body.find(kCurrent); at != std::string::npos;
         at = body.find(kCurrent, at + ink.size()))
        body.replace(at, kCurrent.size(), ink);
    return body;
}
}  // namespace

const std::optional<std::string>& SvgArt::Read(const std::string& rel) {
    auto it = files_.find(rel);
    if (it != files_.end())
        return it->second;
    // A failed read is stored too, as nullopt, so a file added later stays unseen by this object.
    std::optional<std::string> text;
    std::string body, why;
    if (!dir_.empty() && ReadWholeFile(dir_ + "/" + rel, PictureManifest::kMaxFileBytes, body, why))
        text = std::move(body);
    return files_.emplace(rel, std::move(text)).first->second;
}

std::string SvgArt::Compose(const Picture& pic, std::string& error) {
    const std::string iconFile = "Icons/" + pic.icon + ".svg";
    const std::string frameFile = "Frames/" + pic.frame + ".svg";
    // This reference survives the second Read: an unordered_map may rehash on insertion but does
    // not move its elements.
    const std::optional<std::string>& icon = Read(iconFile);
    if (!icon) {
        error = "no icon file " + iconFile;
        return {};
    }
    const std::optional<std::string>& frame = Read(frameFile);
    if (!frame) {
        error = "no frame file " + frameFile;
        return {};
    }
    std::optional<std::string> body = IconBody(*icon, Hex(pic.ink));
    if (!body) {
        error = iconFile + " is not an SVG document";
        return {};
    }
    size_t group = frame->find(kIconGroup);
    size_t open = group == std::string::npos ? group : frame->find('>', group);
    // The closing tag must follow at once; even a space inside the group is refused.
    if (open == std::string::npos || frame->compare(open + 1, 4, "</g>") != 0) {
        error = frameFile + " has no empty <g id=\"icon\"></g> to lay the icon in";
        return {};
    }
    // A copy, so the cached frame keeps its group empty for the next icon.
    std::string out = *frame;
    out.insert(open + 1, *body);
    return out;
}

SurfacePtr SvgArt::Render(const Picture& pic, int w, int h, std::string& error) {
    std::string svg = Compose(pic, error);
    if (svg.empty())
        return nullptr;
    // The stream reads svg's memory in place, so the string must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (!raw) {
        error = std::string("the picture does not load as SVG (") + IMG_GetError() + ")";
        return nullptr;
    }
    SurfacePtr out = ToArgb(raw);
    SDL_FreeSurface(raw);
    // A box of another shape than the picture's: the picture keeps its shape, centred.
    if (out && (out->w != w || out->h != h)) {
        // A 60 x 60 picture in a 100 x 60 box lands at x = (100 - 60) / 2 = 20.
        SurfacePtr fit = NewSurface(w, h);
        if (fit)
            BlendOver(fit.get(), out.get(), (w - out->w) / 2, (h - out->h) / 2);
        out = std::move(fit);
    }
    if (!out)
        error = "the picture could not be converted";
    return out;
}

bool SvgArt::Loads(const Picture& pic, std::string& error) {
    constexpr int kCheckSide = 48;
    return Render(pic, kCheckSide, kCheckSide, error) != nullptr;
}

}  // namespace ember
