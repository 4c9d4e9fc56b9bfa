// Fuzzes the reader of saved stacks: any text under a stack key must either come
// back as cards or be skipped with a logged error, and what comes back must be
// written and read again unchanged.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/save/LD_Card.h"
#include "game/save/LocalDataMgr.h"

using namespace emberdeck;

namespace {

bool Near(float a, float b) {
    return std::fabs(a - b) <= 0.0005f + std::fabs(a) * 1e-6f;
}

void CheckRewrite(const CardGroup& read) {
    std::optional<std::string> text = LD_Card::StackText(read);
    if (!text)
        __builtin_trap();  // whatever was read is finite and can be written
    std::optional<CardGroup> again = LD_Card::ParseStack(*text, nullptr);
    if (!again || again->cardsData.size() != read.cardsData.size())
        __builtin_trap();
    for (size_t i = 0; i < read.cardsData.size(); ++i) {
        const CardData& a = read.cardsData[i];
        const CardData& b = again->cardsData[i];
        const bool dead = a.id == 0;
        if (a.id != b.id || a.blood != b.blood || a.provideFood != b.provideFood ||
            a.lowMadeCfgId != b.lowMadeCfgId || b.diePersonId != (dead ? a.diePersonId : 1000) ||
            b.lowRemainAmount != (a.lowMadeCfgId == -1 ? 0 : a.lowRemainAmount) ||
            !Near(a.pos.x, b.pos.x) || !Near(a.pos.y, b.pos.y) || !Near(a.pos.z, b.pos.z))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ember::MemoryStore store;
    static LocalDataMgr mgr(store);
    ember::Log::SetQuiet(true);
    ember::Log::Clear();

    const std::string text(reinterpret_cast<const char*>(data), size);
    store.DeleteAll();
    store.SetString(LD_Card::StackKey(0), text);
    LD_Card reader;
    reader.ReadData();
    if (reader.groupsCardDataList.size() > 1)
        __builtin_trap();
    if (reader.groupsCardDataList.empty() && !ember::Log::Contains("卡牌数据异常！"))
        __builtin_trap();  // a skipped stack is always reported
    for (const CardGroup& g : reader.groupsCardDataList)
        CheckRewrite(g);
    return 0;
}
