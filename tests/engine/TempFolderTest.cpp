// Temporary folders: each one new and empty whatever the process id, gone with its
// owner, and a logged error instead of a throw when there is nowhere to make one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/TempFolder.h"

using namespace ember;
namespace fs = std::filesystem;

namespace {

// Exercises TempFolder on the real file system: first the static MakeUnique, whose folders the
// test removes itself, then the owning object, whose end of scope takes the directory with it,
// then failure forced through TMPDIR. The last test changes process-wide state, the environment
// and the log's quiet flag, and puts both back before it ends.
TEST(TempFolder, EveryFolderIsNewEvenWithTheSamePrefix) {
    std::set<fs::path> seen;
    std::vector<fs::path> made;
    for (int i = 0; i < 50; ++i) {
        fs::path p = TempFolder::MakeUnique("ember-temp-test");
        ASSERT_FALSE(p.empty());
        EXPECT_TRUE(fs::is_directory(p));
        EXPECT_TRUE(fs::is_empty(p));
        EXPECT_EQ(p.parent_path(), fs::temp_directory_path());
        EXPECT_EQ(p.filename().string().rfind("ember-temp-test-", 0), 0u) << p;
        EXPECT_TRUE(seen.insert(p).second) << "made twice: " << p;
        made.push_back(p);
    }
    // Removal waits for the loop to end, so each new folder has to differ from those still on
    // disk.
    for (const fs::path& p : made)
        fs::remove_all(p);
}

TEST(TempFolder, GoesWithItsOwnerAndAllItHolds) {
    fs::path kept;
    {
        const TempFolder folder("ember-temp-test");
        kept = folder.Path();
        fs::create_directories(kept / "save");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(folder.File("save/emberdeck.db")) << "bytes";
        EXPECT_TRUE(fs::exists(kept / "save" / "emberdeck.db"));
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(TempFolder, NowhereToMakeOneIsALoggedErrorAndAnEmptyPath) {
    Log::SetQuiet(true);
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer; old then serves only to tell unset from
    // empty.
    const std::string before = old ? old : "";
    struct Case {
        const char* what;
        std::string tmpdir;
    } cases[] = {
        {"a missing folder", (fs::temp_directory_path() / "ember-no-such-folder").string()},
        {"a file, not a folder", "/dev/null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Clear();
        setenv("TMPDIR", c.tmpdir.c_str(), 1);
        const TempFolder folder("ember-temp-test");
        EXPECT_TRUE(folder.Path().empty());
        EXPECT_TRUE(Log::Contains("temp: no temporary folder")) << c.tmpdir;
    }
    if (old)
        setenv("TMPDIR", before.c_str(), 1);
    else
        unsetenv("TMPDIR");
    Log::SetQuiet(false);
}

}  // namespace
