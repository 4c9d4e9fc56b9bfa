// Feeds arbitrary bytes to the store as its save file, and as the journal (-wal) and
// journal index (-shm) beside it: the input is the file, then optionally
// "\n--journal--\n" and the journal, then optionally the same line and the index.
// Opening, reading every value and saving again must never crash, and a save that is
// not sound is moved aside with its journals exactly as found, never lost. First the
// files are read by a copy of the game that does not hold the save (another copy
// holds its lock): that copy must leave the file and its journal exactly as they were.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The save and the journals lying beside it, by suffix.
std::map<std::string, std::string> Files(const std::string& file) {
    std::map<std::string, std::string> files;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(file + suffix))
            files[suffix] = ReadAll(file + suffix);
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = ember::TempFolder::MakeUnique("ember-fuzz-save");
    static bool quiet = (ember::Log::SetQuiet(true), true);
    (void)quiet;
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const fs::path file = dir / "emberdeck.db";

    constexpr std::string_view kSeparator = "\n--journal--\n";
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    int count = 0;
    while (count < 2) {
        const size_t at = rest.find(kSeparator);
        if (at == std::string_view::npos)
            break;
        parts[count++] = std::string(rest.substr(0, at));
        rest.remove_prefix(at + kSeparator.size());
    }
    parts[count] = std::string(rest);
    const char* suffixes[] = {"", "-wal", "-shm"};
    for (int i = 0; i <= count; ++i)
        std::ofstream(file.string() + suffixes[i], std::ios::binary) << parts[i];
    const std::string& bytes = parts[0];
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
        if (ReadAll(file) != bytes)
            std::abort();
        if (count >= 1 && ReadAll(file.string() + "-wal") != parts[1])
            std::abort();
    }
    // The files as the copy that holds the save finds them.
    const std::map<std::string, std::string> found = Files(file.string());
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
    // A save that was not taken as it was must lie beside it with its journals, byte
    // for byte.
    bool movedAside = false, kept = false;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.find(".damaged-") == std::string::npos || name.ends_with("-wal") ||
            name.ends_with("-shm") || name.ends_with("-journal"))
            continue;
        movedAside = true;
        kept = kept || Files(e.path().string()) == found;
    }
    if (movedAside && !kept)
        std::abort();
    ember::Log::Clear();
    return 0;
}
