// Numbers and flags read from a row's text members, with the key in every error.
#include "game/config/CfgRow.h"

#include "game/config/BaseCfg.h"

namespace emberdeck {

namespace {
template <class Fn>
auto WithKey(const char* key, Fn&& fn) {
    try {
        return fn();
    } catch (const CfgError& e) {
        throw CfgError(std::string("\"") + key + "\": " + e.what());
    }
}
}  // namespace

int CfgRow::Int(const char* key) const {
    const std::string& text = Text(key);
    return WithKey(key, [&] { return BaseCfg::ParseInt(text); });
}

float CfgRow::Real(const char* key) const {
    const std::string& text = Text(key);
    return WithKey(key, [&] { return BaseCfg::ParseReal(text); });
}

bool CfgRow::Flag(const char* key) const {
    return Int(key) == 1;
}

}  // namespace emberdeck
