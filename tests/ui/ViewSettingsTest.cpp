// The size of text and buttons and less motion, as the store keeps them.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/kit/ViewSettings.h"

namespace emberdeck::test {
namespace {

// Each row gets a fresh store, while the loaded settings are static and carry over, so every row
// has to call Load before it reads them.
TEST(ViewSettings, ReadsWhatIsStoredAndTakesTheDefaultForAnythingElse) {
    struct Case {
        const char* what;
        int size;  // -1: not stored
        int motion;
        int wantPercent;
        bool wantLess;
        bool logged;
    };
    // Size and motion are judged separately: with 130 and 1 stored, the size falls back to 100 and
    // an error is logged, yet less motion is still taken as on.
    for (const Case& c :
         {Case{"nothing stored", -1, -1, 100, false, false},
          Case{"chosen", 125, 1, 125, true, false}, Case{"the largest", 150, 0, 150, false, false},
          Case{"a size not offered", 130, 1, 100, true, true},
          Case{"a damaged switch", 150, 7, 150, false, true}}) {
        SCOPED_TRACE(c.what);
        ember::MemoryStore store;
        // A -1 leaves the key absent, which must give the default without an error.
        if (c.size >= 0)
            store.SetInt(ViewSettings::kTextSize, c.size);
        if (c.motion >= 0)
            store.SetInt(ViewSettings::kLessMotion, c.motion);
        // Keeps errors from an earlier row out of this row's check.
        ember::Log::Clear();
        ViewSettings::Load(store);
        EXPECT_EQ(ViewSettings::TextPercent(), c.wantPercent);
        EXPECT_EQ(ViewSettings::LessMotion(), c.wantLess);
        EXPECT_FLOAT_EQ(ember::Text::screenScale, c.wantPercent / 100.0f);
        EXPECT_EQ(!ember::Log::TakeErrors().empty(), c.logged);
        if (c.size >= 0) {
            EXPECT_EQ(store.GetInt(ViewSettings::kTextSize), c.size) << "left as it is";
        }
    }
    // An empty store loads as 100, so the steps run 125, 150, then wrap to 100.
    ember::MemoryStore store;
    ViewSettings::Load(store);
    int p = ViewSettings::TextPercent();
    for (int want : {125, 150, 100}) {
        p = ViewSettings::NextPercent(p);
        ViewSettings::SetTextPercent(store, p);
        EXPECT_EQ(store.GetInt(ViewSettings::kTextSize), want);
    }
    ViewSettings::SetLessMotion(store, true);
    // Loading again shows that the switch reached the store, not just memory.
    ViewSettings::Load(store);
    EXPECT_TRUE(ViewSettings::LessMotion());
    ViewSettings::SetLessMotion(store, false);
    ViewSettings::Load(store);
    EXPECT_FALSE(ViewSettings::LessMotion());
}

}  // namespace
}  // namespace emberdeck::test
