// Fuzzes the reading of one table file: the input becomes the file of a table
// chosen by its first byte and is loaded as the game would load it. A damaged
// file must end in CfgError (or, for card rows, a kept record), never a crash;
// counts come out inside their ranges and texts no longer than the cut.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/TempFolder.h"
#include "game/config/CfgMgr.h"

namespace fs = std::filesystem;
using namespace emberdeck;

namespace {

const fs::path& Dir() {
    static const fs::path dir = [] {
        fs::path d = ember::TempFolder::MakeUnique("ember_fuzz_table");
        fs::create_directories(d / "Cfg");
        return d;
    }();
    return dir;
}

void Expect(bool held) {
    if (!held)
        std::abort();
}

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// What the loader promises of each record beyond its id.
void CheckHeld(const BaseCfg&) {}
void CheckHeld(const CardCfg& c) {
    Expect(In(c.SellGold, -1, CountRange::kValue) && In(c.ProvideFood, 0, CountRange::kValue) &&
           In(c.CostFood, 0, CountRange::kValue) && In(c.Blood, 0, CountRange::kValue) &&
           c.Name.size() <= CfgRow::kMaxTextBytes);
}
void CheckHeld(const ManLowMadeCfg& c) {
    Expect(In(c.OutAmount, 1, CountRange::kAmount) && In(c.NeedPerson, 0, 99));
    for (const CardAmount& e : c.OutCardPool)
        Expect(In(e.amount, 0, CountRange::kListAmount));
}
void CheckHeld(const ManHighMadeCfg& c) {
    Expect(In(c.OutAmount, 1, CountRange::kAmount) && In(c.NeedPerson, 0, 99));
}
void CheckHeld(const NotManMadeCfg& c) {
    Expect(In(c.OutAmount, 1, CountRange::kAmount));
    for (const CardAmount& e : c.MatList)
        Expect(In(e.amount, 0, CountRange::kListAmount));
}
void CheckHeld(const CardBagCfg& c) {
    Expect(In(c.NormalOutAmount, 0, CountRange::kAmount) &&
           In(c.SpecialAmount, 0, CountRange::kAmount) && In(c.NeedGold, 0, CountRange::kValue));
}
void CheckHeld(const MonsteDoorCfg& c) {
    Expect(In(c.MonsterAmount, 0, CountRange::kAmount) && In(c.Year, 0, CountRange::kYear));
}

template <class T>
void LoadAs(const ember::Resources& resources) {
    CfgDic<T> dic;
    try {
        BaseCfg::Load(resources, "Cfg/table", dic);
    } catch (const CfgError&) {
        if (!dic.empty())
            std::abort();  // a failed table stays empty
        return;
    }
    for (const auto& [id, record] : dic) {
        if (!record || record->id != id)
            std::abort();
        CheckHeld(*record);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    ember::Log::SetQuiet(true);
    {
        std::ofstream out(Dir() / "Cfg" / "table.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const ember::Resources resources(Dir().string());
    switch (data[0] % 10) {
        case 0:
            LoadAs<CardCfg>(resources);
            break;
        case 1:
            LoadAs<StoreCfg>(resources);
            break;
        case 2:
            LoadAs<ManHighMadeCfg>(resources);
            break;
        case 3:
            LoadAs<CardTreeCfg>(resources);
            break;
        case 4:
            LoadAs<AchieveCfg>(resources);
            break;
        case 5:
            LoadAs<CardBagCfg>(resources);
            break;
        case 6:
            LoadAs<TaskCfg>(resources);
            break;
        case 7:
            LoadAs<MonsteDoorCfg>(resources);
            break;
        case 8:
            LoadAs<ManLowMadeCfg>(resources);
            break;
        default:
            LoadAs<NotManMadeCfg>(resources);
            break;
    }
    ember::Log::Clear();
    return 0;
}
