// The chosen interface language and interface texts by id.
#include <gtest/gtest.h>

#include "CfgFixture.h"
#include "LocaleEnv.h"
#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/config/CommonFunc.h"

namespace emberdeck {
namespace {

// Checks how a locale string becomes a language, which environment variable decides, how the
// choice is stored, and how interface texts are joined and looked up. LocaleEnv holds the three
// locale variables for one block and restores them at its end, so the cases do not disturb each
// other. Once stored, the language wins over the environment. The text lookup is not handed a
// table manager, so the test has to keep a CfgMgr alive while it runs.
TEST(Language, LocaleCodes) {
    const std::vector<std::pair<const char*, LocalLanguage>> cases = {
        {"zh_CN.UTF-8", LocalLanguage::Chinese}, {"zh_TW", LocalLanguage::Chinese},
        {"zh_HK.UTF-8", LocalLanguage::Chinese}, {"fr_FR.UTF-8", LocalLanguage::French},
        {"fr", LocalLanguage::French},           {"ar_EG", LocalLanguage::Arabic},
        {"es_MX.UTF-8", LocalLanguage::Spanish}, {"ja_JP.eucJP", LocalLanguage::Japanese},
        {"de_DE.UTF-8", LocalLanguage::English}, {"C", LocalLanguage::English},
        {"POSIX", LocalLanguage::English},       {"", LocalLanguage::English},
        {"en_US", LocalLanguage::English},       {"FR_ca", LocalLanguage::French},
        {"frr_DE", LocalLanguage::English},      {"ja@latin", LocalLanguage::Japanese},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Language, SystemLanguageTakesTheFirstSetVariable) {
    {
        // The arguments are LC_ALL, LC_MESSAGES and LANG, in falling priority. All three differ
        // here, so the Japanese result shows that the first one decides.
        test::LocaleEnv env("ja_JP.UTF-8", "fr_FR", "es_ES");
        EXPECT_EQ(SystemLanguage(), LocalLanguage::Japanese);
    }
    {
        test::LocaleEnv env("", "fr_FR", "es_ES");  // an empty variable counts as unset
        EXPECT_EQ(SystemLanguage(), LocalLanguage::French);
    }
    {
        test::LocaleEnv env(nullptr, nullptr, "ar_SA.UTF-8");
        EXPECT_EQ(SystemLanguage(), LocalLanguage::Arabic);
    }
    {
        test::LocaleEnv env(nullptr, nullptr, nullptr);
        EXPECT_EQ(SystemLanguage(), LocalLanguage::English);
    }
}

TEST(Language, FirstUseStoresTheDeviceLanguageOnce) {
    ember::MemoryStore store;
    {
        test::LocaleEnv env(nullptr, nullptr, "zh_TW.UTF-8");
        EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Chinese);
    }
    // The fallback -1 would show that nothing had been stored.
    EXPECT_EQ(store.GetInt("UseLanguage", -1), 1);
    EXPECT_GE(store.SaveCount(), 1);
    {
        test::LocaleEnv env(nullptr, nullptr, "de_DE.UTF-8");  // the device changed its language
        EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Chinese);
    }
    // The count is taken after the reads above, so the later comparison shows that setting a
    // language saves exactly once.
    const int saves = store.SaveCount();
    CommonFunc::SetUseLanguage(store, LocalLanguage::Spanish);
    EXPECT_EQ(store.GetInt("UseLanguage", -1), 4);
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Spanish);
}

// Each script gets its own colon between a label and its value.
TEST(Language, ALabelTakesTheColonOfItsScript) {
    // French puts a no-break space before the colon, which keeps a line break from parting the
    // two; Chinese and Japanese use the full-width colon with no space after it.
    const struct {
        LocalLanguage lan;
        const char* want;
    } cases[] = {
        {LocalLanguage::English, "Task: x"},     {LocalLanguage::Spanish, "Task: x"},
        {LocalLanguage::Arabic, "Task: x"},      {LocalLanguage::French, "Task\u00A0: x"},
        {LocalLanguage::Chinese, "Task\uFF1Ax"}, {LocalLanguage::Japanese, "Task\uFF1Ax"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFunc::Labelled(c.lan, "Task", "x"), c.want) << int(c.lan);
}

TEST(Language, UIWordTurnsBackslashNIntoLineBreaksAndLogsMissingIdsOnce) {
    ember::Log::SetQuiet(true);
    // Errors left by earlier tests would otherwise be included in the count at the end.
    ember::Log::Clear();
    test::CfgFixture data;
    data.WriteLanguage("English", CfgTables::UIWord,
                       test::Array({test::WordRow(111, "Sell\\nfor {0}"), test::WordRow(1, "x")}));
    // CommonFunc::UIWord reads from this manager although it is not passed in, so the object must
    // outlive the lookups.
    CfgMgr cfg(data.resources, LocalLanguage::English);
    EXPECT_EQ(CommonFunc::UIWord(111), "Sell\nfor {0}");
    EXPECT_EQ(cfg.uiWordCfgDic.Find(111)->Word, "Sell\\nfor {0}");  // labels show it as stored
    EXPECT_EQ(CommonFunc::UIWord(999), "");
    EXPECT_EQ(CommonFunc::UIWord(999), "");
    // Id 999 was looked up twice, and both calls gave an empty text; the count of 1 shows that the
    // second call logged nothing.
    const auto errors = ember::Log::Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("999") != e.npos; }),
              1);
}

}  // namespace
}  // namespace emberdeck
