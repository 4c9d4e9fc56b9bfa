// The chosen interface language and interface texts by id.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CfgFixture.h"
#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/config/CommonFunc.h"

namespace emberdeck {
namespace {

// Sets the three locale variables for one test and puts them back afterwards.
class LocaleEnv {
public:
    LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang) {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(0, lcAll);
        Set(1, lcMessages);
        Set(2, lang);
    }
    ~LocaleEnv() {
        for (int i = 0; i < 3; ++i)
            Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    static void Set(int i, const char* value) {
        if (value)
            setenv(kNames[i], value, 1);
        else
            unsetenv(kNames[i]);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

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
        LocaleEnv env("ja_JP.UTF-8", "fr_FR", "es_ES");
        EXPECT_EQ(SystemLanguage(), LocalLanguage::Japanese);
    }
    {
        LocaleEnv env("", "fr_FR", "es_ES");  // an empty variable counts as unset
        EXPECT_EQ(SystemLanguage(), LocalLanguage::French);
    }
    {
        LocaleEnv env(nullptr, nullptr, "ar_SA.UTF-8");
        EXPECT_EQ(SystemLanguage(), LocalLanguage::Arabic);
    }
    {
        LocaleEnv env(nullptr, nullptr, nullptr);
        EXPECT_EQ(SystemLanguage(), LocalLanguage::English);
    }
}

TEST(Language, FirstUseStoresTheDeviceLanguageOnce) {
    ember::MemoryStore store;
    {
        LocaleEnv env(nullptr, nullptr, "zh_TW.UTF-8");
        EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Chinese);
    }
    EXPECT_EQ(store.GetInt("UseLanguage", -1), 1);
    EXPECT_GE(store.SaveCount(), 1);
    {
        LocaleEnv env(nullptr, nullptr, "de_DE.UTF-8");  // the device changed its language
        EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Chinese);
    }
    const int saves = store.SaveCount();
    CommonFunc::SetUseLanguage(store, LocalLanguage::Spanish);
    EXPECT_EQ(store.GetInt("UseLanguage", -1), 4);
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Spanish);
}

TEST(Language, UIWordTurnsBackslashNIntoLineBreaksAndLogsMissingIdsOnce) {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
    test::CfgFixture data;
    data.WriteLanguage("English", CfgTables::UIWord,
                       test::Array({test::WordRow(111, "Sell\\nfor {0}"), test::WordRow(1, "x")}));
    CfgMgr cfg(data.resources, LocalLanguage::English);
    EXPECT_EQ(CommonFunc::UIWord(111), "Sell\nfor {0}");
    EXPECT_EQ(cfg.uiWordCfgDic.Find(111)->Word, "Sell\\nfor {0}");  // labels show it as stored
    EXPECT_EQ(CommonFunc::UIWord(999), "");
    EXPECT_EQ(CommonFunc::UIWord(999), "");
    const auto errors = ember::Log::Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("999") != e.npos; }),
              1);
}

}  // namespace
}  // namespace emberdeck
