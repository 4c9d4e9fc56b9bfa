// Feeds arbitrary bytes to the store as its save file: opening, reading every
// value and saving again must never crash, and a file that is not a sound save is
// moved aside unchanged, never lost. First the bytes are read by a copy of the game
// that does not hold the save (another copy holds its lock): that copy must leave
// the file exactly as it was.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = ember::TempFolder::MakeUnique("ember-fuzz-save");
    static bool quiet = (ember::Log::SetQuiet(true), true);
    (void)quiet;
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const fs::path file = dir / "emberdeck.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;
    {
        // Another copy holds the save: this one reads it and writes nothing.
        const int lock = ::open(ember::SqliteStore::LockPath(file.string()).c_str(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0)
            std::abort();
        {
            ember::SqliteStore reader(file.string());
            if (!reader.IsHeldByAnotherCopy())
                std::abort();
            (void)reader.GetInt("gold");
            reader.SetInt("gold", 2);
            reader.Save();
        }
        ::close(lock);
        std::ifstream in(file, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(in)), {});
        if (after != bytes)
            std::abort();
    }
    {
        ember::SqliteStore store(file.string());
        for (const char* key : {"gold", "year", "name", ""}) {
            (void)store.GetInt(key);
            (void)store.GetFloat(key);
            (void)store.GetString(key);
        }
        store.SetInt("gold", 1);
        store.Save();
    }
    // A file that was not taken as a save must lie beside it, byte for byte.
    bool movedAside = false, kept = false;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.find(".damaged-") == std::string::npos || name.ends_with("-wal") ||
            name.ends_with("-shm"))
            continue;
        movedAside = true;
        std::ifstream in(e.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), {});
        kept = kept || content == bytes;
    }
    if (movedAside && !kept)
        std::abort();
    ember::Log::Clear();
    return 0;
}
