// A fresh temporary folder (see TempFolder.h).
#include "engine/store/TempFolder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <system_error>

#include "engine/log/Log.h"

namespace ember {

namespace fs = std::filesystem;

namespace {

uint64_t RandomPart() {
    try {
        std::random_device rd;
        return (uint64_t(rd()) << 32) ^ uint64_t(rd());
    } catch (const std::exception&) {
        // No entropy source on this host: the clock still differs between programs.
        return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) *
               0x9E3779B97F4A7C15ull;
    }
}

}  // namespace

fs::path TempFolder::MakeUnique(const std::string& prefix) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        Log::Error("temp: no temporary folder (" + ec.message() + ")");
        return {};
    }
    // A taken name only means another program drew the same pair: draw again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        char random[17];
        std::snprintf(random, sizeof random, "%016llx", (unsigned long long)RandomPart());
        const fs::path dir = base / (prefix + "-" + std::to_string(counter++) + "-" + random);
        if (fs::create_directory(dir, ec))
            return dir;
        if (ec) {
            Log::Error("temp: cannot make \"" + dir.string() + "\" (" + ec.message() + ")");
            return {};
        }
    }
    Log::Error("temp: every name tried under \"" + base.string() + "\" is taken");
    return {};
}

TempFolder::TempFolder(const std::string& prefix) : path_(MakeUnique(prefix)) {}

TempFolder::~TempFolder() {
    if (path_.empty())
        return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace ember
