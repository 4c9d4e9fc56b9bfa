// The content check's pictures: a manifest the game could not use (a damaged one, or
// a FIFO in its place), and a card, a card bag or a store item without its picture,
// each come out as a problem.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/PictureCheck.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/TempFolder.h"
#include "game/config/CfgMgr.h"

namespace fs = std::filesystem;
using namespace emberdeck;

namespace {

std::string Problems(const ContentProblems& p) {
    std::string out;
    for (const ContentProblem& e : p.list)
        out += e.ToString() + "\n";
    return out;
}

}  // namespace

TEST(PictureCheck, DamagedManifestsAndMissingPicturesAreProblems) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder dir("ember-pictures");
    fs::copy(EMBER_DATA_DIR, dir.Path(), fs::copy_options::recursive);
    const fs::path manifest = dir.Path() / "Art" / "CardArt.json";
    const std::string shipped = [&] {
        std::ifstream in(manifest);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }();
    const ember::Resources resources(dir.Path().string());
    const CfgMgr cfg(resources, LocalLanguage::English);
    ASSERT_TRUE(cfg.LastError().empty()) << cfg.LastError();

    // The shipped manifest has every picture.
    ContentProblems clean;
    CheckPictures(cfg, dir.Path().string(), clean);
    EXPECT_TRUE(clean.list.empty()) << Problems(clean);

    auto without = [&](const char* section, const char* id) {
        nlohmann::json m = nlohmann::json::parse(shipped);
        m[section].erase(id);
        return m.dump();
    };
    struct Case {
        std::string text;  // the manifest; empty: no manifest at all
        const char* says;
    };
    const char* const damaged = "the art manifest";
    const Case cases[] = {
        {"", damaged},
        {"fifo", damaged},  // never waited on
        {shipped.substr(0, shipped.size() / 2), damaged},
        {R"({"Card": {"1000": {"frame": "person"}}})", damaged},
        {R"({"Card": {"1000": {"icon": "tombstone", "ink": "red"}}})", damaged},
        {without("Card", "1000"), "art #1000 Card/1000: no picture in the art manifest"},
        {without("Card", "10000"), "Card/10000: no picture"},
        {without("CardBag", "2"), "art #2 CardBag/2: no picture"},
        {without("GoodsItem", "101"), "art #101 GoodsItem/101: no picture"},
    };
    for (const Case& c : cases) {
        fs::remove(manifest);
        if (c.text == "fifo")
            ASSERT_EQ(mkfifo(manifest.c_str(), 0600), 0);
        else if (!c.text.empty())
            std::ofstream(manifest) << c.text;
        ContentProblems found;
        CheckPictures(cfg, dir.Path().string(), found);
        const std::string all = Problems(found);
        EXPECT_NE(all.find(c.says), std::string::npos) << c.says << " in:\n" << all;
    }
    ember::Log::SetQuiet(false);
}
