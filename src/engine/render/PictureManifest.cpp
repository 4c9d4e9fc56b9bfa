// Reading the picture manifest (see PictureManifest.h and docs/art-manifest.md).
#include "engine/render/PictureManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"

namespace ember {

namespace {
// Turns manifest text into pictures keyed by "Section/id" and looks them up by resource path.
// LoadFile reads the text and hands it to LoadText, which checks each entry through ParseColor and
// ParseCodepoints and stops at the first bad one. Entries gather in a local map that replaces the
// stored one only when the whole text is good, so a failed load leaves the earlier pictures in
// place.
bool ParseColor(const nlohmann::json& v, Color& out) {
    if (!v.is_string())
        return false;
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9)
        return false;
    if (s[0] != '#')
        return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i])))
            return false;
    out = Color::FromHex(s.c_str());
    return true;
}
}  // namespace

std::u32string ParseCodepoints(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == ' ' || c == '-' || c == '_' || c == ',') {
            ++i;
            continue;
        }
        // The prefix is optional: "U+1F33E" and "1F33E" both give the single code point 0x1F33E.
        if ((c == 'U' || c == 'u') && i + 1 < s.size() && s[i + 1] == '+')
            i += 2;
        size_t start = i;
        while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])))
            ++i;
        size_t len = i - start;
        // A character that is neither separator nor hex digit gives length 0 and rejects the whole
        // string, so the loop cannot stall on it. The upper bound also keeps stoul within range.
        if (len < 2 || len > 6)
            return {};
        unsigned long cp = std::stoul(s.substr(start, len), nullptr, 16);
        // Six digits can still exceed the last Unicode code point, and surrogates are not
        // characters by themselves.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return {};
        out.push_back(char32_t(cp));
    }
    return out;
}

bool PictureManifest::LoadText(const std::string& text, std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    std::map<std::string, Picture> pictures;
    for (auto& [section, entries] : root.items()) {
        // The underscore skip applies to sections only; inside a section every key must be a valid
        // entry.
        if (!section.empty() && section[0] == '_')
            continue;  // "_comment" and friends
        if (!entries.is_object()) {
            error = "section '" + section + "' is not an object";
            return false;
        }
        for (auto& [id, e] : entries.items()) {
            // The same string serves as the map key and as the place named in errors, for example
            // "Card/1000".
            std::string where = section + "/" + id;
            if (!e.is_object() || !e.contains("emoji") || !e["emoji"].is_string()) {
                error = where + ": needs \"emoji\" with code points";
                return false;
            }
            Picture p;
            p.emoji = ParseCodepoints(e["emoji"].get<std::string>());
            if (p.emoji.empty()) {
                error = where + ": \"emoji\" is not a list of hex code points";
                return false;
            }
            if (e.contains("tint") && !ParseColor(e["tint"], p.tint)) {
                error = where + ": \"tint\" is not #RRGGBB or #RRGGBBAA";
                return false;
            }
            if (e.contains("background")) {
                // Parsed into a local first, so the optional stays empty, meaning no disc, unless
                // the entry has a valid background.
                Color bg;
                if (!ParseColor(e["background"], bg)) {
                    error = where + ": \"background\" is not #RRGGBB or #RRGGBBAA";
                    return false;
                }
                p.background = bg;
            }
            pictures[where] = std::move(p);
        }
    }
    pictures_ = std::move(pictures);
    return true;
}

bool PictureManifest::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::ErrorOnce("picture manifest '" + path + "' not found; cards show placeholder faces");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!LoadText(ss.str(), error)) {
        Log::ErrorOnce("picture manifest '" + path + "' is damaged (" + error +
                       "); cards show placeholder faces");
        return false;
    }
    return true;
}

// The pointer leads into the map, so it must not be kept across a later successful load, which
// replaces the entries.
const Picture* PictureManifest::Find(const std::string& path) const {
    if (auto it = pictures_.find(path); it != pictures_.end())
        return &it->second;
    // The big card of the encyclopedia shows the card's own picture unless it has one of its own.
    static const std::string kBig = "BigCard/";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "BigCard/1000" without an entry is looked up again as "Card/1000".
    if (path.rfind(kBig, 0) == 0) {
        if (auto it = pictures_.find("Card/" + path.substr(kBig.size())); it != pictures_.end())
            return &it->second;
    }
    return nullptr;
}

}  // namespace ember
