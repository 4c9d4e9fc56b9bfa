// Fuzzes the list syntaxes of the tables: card amount lists with either pair of
// separators, integer lists and numbers. Malformed text may raise CfgError, but
// never crash, and a card amount list always comes out sorted by card id.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log/Log.h"
#include "game/config/BaseCfg.h"
#include "game/config/CfgNumber.h"

using emberdeck::BaseCfg;
using emberdeck::CardAmount;
using emberdeck::CfgError;
using emberdeck::CfgNumber;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    ember::Log::SetQuiet(true);
    static const char kItem[] = {',', '+', ';', '%'};
    static const char kNum[] = {'%', 'x', ',', ';'};
    const uint8_t mode = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        std::vector<CardAmount> list;
        BaseCfg::ParseCardNumList(text, list, kItem[mode & 3], kNum[(mode >> 2) & 3]);
        if (!std::is_sorted(list.begin(), list.end(), [](const CardAmount& a, const CardAmount& b) {
                return a.cardId < b.cardId;
            }))
            std::abort();
    } catch (const CfgError&) {
    }
    try {
        std::vector<int> ints;
        BaseCfg::ParseIntList(text, ints, kItem[(mode >> 4) & 3]);
    } catch (const CfgError&) {
    }
    try {
        CfgNumber::ParseInt(text);
    } catch (const CfgError&) {
    }
    try {
        CfgNumber::ParseReal(text);
    } catch (const CfgError&) {
    }
    BaseCfg::ReplaceLineBreaks(text);
    ember::Log::Clear();
    return 0;
}
