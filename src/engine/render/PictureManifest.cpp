// Reading the picture manifest (see PictureManifest.h and docs/art-manifest.md).
#include "engine/render/PictureManifest.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/res/WholeFile.h"

namespace ember {

namespace {
// Builds a table from "Section/id" to icon, frame and ink, and answers path lookups from it.
// LoadFile fetches the text under a size cap and passes it to LoadText, which runs each entry
// through ParseName and ParseColor. One bad entry refuses the whole text, and the table from an
// earlier load then stays in place. LoadText reports the reason through `error`; LoadFile logs it
// and returns false.
bool ParseColor(const nlohmann::json& v, Color& out) {
    if (!v.is_string())
        return false;
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9)
        return false;
    if (s[0] != '#')
        return false;
    // The cast matters: isxdigit is undefined for a negative char, which a non-ASCII byte can be.
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i])))
            return false;
    out = Color::FromHex(s.c_str());
    return true;
}

// An icon or frame name is a file name of lower-case letters, digits and dashes, so
// a manifest can never point a picture outside the art folder.
bool ParseName(const nlohmann::json& e, const char* key, std::string& out) {
    // The key is tested first because operator[] on a const object must not be given a missing
    // key.
    if (!e.contains(key) || !e[key].is_string())
        return false;
    out = e[key].get<std::string>();
    if (out.empty() || out.size() > 64 || out.front() == '-')
        return false;
    // Dots and slashes fail here, so "../x" is refused at its first character.
    for (char c : out)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}
}  // namespace

bool PictureManifest::LoadText(const std::string& text, std::string& error) {
    // With exceptions switched off, malformed text comes back as a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled on the side, so that an error halfway through leaves pictures_ untouched.
    std::map<std::string, Picture> pictures;
    for (auto& [section, entries] : root.items()) {
        if (!section.empty() && section[0] == '_')
            continue;  // "_comment" and friends
        if (!entries.is_object()) {
            error = "section '" + section + "' is not an object";
            return false;
        }
        for (auto& [id, e] : entries.items()) {
            std::string where = section + "/" + id;
            Picture p;
            if (!e.is_object() || !ParseName(e, "icon", p.icon)) {
                error = where + ": needs \"icon\", a name of lower-case letters, digits and dashes";
                return false;
            }
            if (!ParseName(e, "frame", p.frame)) {
                error =
                    where + ": needs \"frame\", a name of lower-case letters, digits and dashes";
                return false;
            }
            // Ink may be left out and then stays black, but a present value that is no colour
            // string, even null, is an error.
            if (e.contains("ink") && !ParseColor(e["ink"], p.ink)) {
                error = where + ": \"ink\" is not #RRGGBB or #RRGGBBAA";
                return false;
            }
            pictures[where] = std::move(p);
        }
    }
    pictures_ = std::move(pictures);
    return true;
}

bool PictureManifest::LoadFile(const std::string& path) {
    std::string text, error;
    if (DescribeFileKind(path) == "missing") {
        Log::ErrorOnce("picture manifest '" + path + "' not found; cards show placeholder faces");
        return false;
    }
    if (!ReadWholeFile(path, kMaxFileBytes, text, error)) {
        Log::ErrorOnce("picture manifest '" + path + "' cannot be read (" + error +
                       "); cards show placeholder faces");
        return false;
    }
    if (!LoadText(text, error)) {
        Log::ErrorOnce("picture manifest '" + path + "' is damaged (" + error +
                       "); cards show placeholder faces");
        return false;
    }
    return true;
}

// The pointer leads into pictures_, so it must not be kept across another successful load.
const Picture* PictureManifest::Find(const std::string& path) const {
    if (auto it = pictures_.find(path); it != pictures_.end())
        return &it->second;
    // The big card of the encyclopedia shows the card's own picture unless it has one of its own.
    static const std::string kBig = "BigCard/";
    // Searching back from position 0 makes this a pure prefix test. "BigCard/1000" without an
    // entry of its own is looked up as "Card/1000".
    if (path.rfind(kBig, 0) == 0) {
        if (auto it = pictures_.find("Card/" + path.substr(kBig.size())); it != pictures_.end())
            return &it->second;
    }
    return nullptr;
}

}  // namespace ember
