// Fuzzes the reading of one table file: the input becomes the file of a table
// chosen by its first byte and is loaded as the game would load it. A damaged
// file must end in CfgError (or, for card rows, a kept record), never a crash.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "game/config/CfgMgr.h"

namespace fs = std::filesystem;
using namespace emberdeck;

namespace {

const fs::path& Dir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("ember_fuzz_table_" + std::to_string(::getpid()));
        fs::create_directories(d / "Cfg");
        return d;
    }();
    return dir;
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
    for (const auto& [id, record] : dic)
        if (!record || record->id != id)
            std::abort();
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
    switch (data[0] % 8) {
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
        default:
            LoadAs<MonsteDoorCfg>(resources);
            break;
    }
    ember::Log::Clear();
    return 0;
}
