// Checking the pictures the tables ask for (see PictureCheck.h).
#include "app/PictureCheck.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/SvgArt.h"
#include "game/config/CfgMgr.h"
#include "game/kit/CardPicture.h"
#include "game/kit/EffectMgr.h"

namespace emberdeck {

namespace {
constexpr const char* kTable = "art";
constexpr int kStartBundle = 0;  // the starting bundle shows bag picture 0
}  // namespace

// Each path is built by the same CardPicture helpers for every row, looked up in the manifest,
// then loaded; problems pile up in `out`, so one run reports them all.
void CheckPictures(const CfgMgr& cfg, const std::string& dataDir, ContentProblems& out) {
    const std::string manifestFile = dataDir + "/Art/CardArt.json";
    ember::PictureManifest manifest;
    if (!manifest.LoadFile(manifestFile)) {
        out.Add(kTable, 0, "", "the art manifest " + manifestFile + " is missing or damaged");
        // Without a manifest each lookup below would fail, so this one problem stands for them
        // all.
        return;
    }
    ember::SvgArt art(dataDir + "/Art");
    auto check = [&](int id, const std::string& path) {
        const ember::Picture* pic = manifest.Find(path);
        if (!pic) {
            out.Add(kTable, id, path, "no picture in the art manifest");
            // Loads takes the entry by reference, so a null `pic` must not get past here.
            return;
        }
        std::string error;
        if (!art.Loads(*pic, error))
            out.Add(kTable, id, path, "the picture does not load: " + error);
    };
    for (const auto& [id, card] : cfg.cardCfgDic)
        check(id, CardPicture::CardPath(id));
    for (const auto& [id, bag] : cfg.cardBagCfgDic)
        check(id, CardPicture::CardBagPath(id));
    for (const auto& [id, offer] : cfg.storeCfgDic)
        check(id, CardPicture::GoodsItemPath(id));
    // Checked by hand, so it is covered whether or not the bag table has a row 0.
    check(kStartBundle, CardPicture::CardBagPath(kStartBundle));
    // These two belong to no table row; id 0 only fills the report's id column, and the path tells
    // them apart.
    check(0, CardPicture::TitlePath());
    check(0, EffectMgr::kCoinPicture);
}

}  // namespace emberdeck
