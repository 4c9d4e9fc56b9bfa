// Saves that fail reach the player on the notice line, in the game's language, at
// the first failure and again while saves keep failing, no more than once a minute.
#include <gtest/gtest.h>

#include "../common/GameTestKit.h"
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/kit/SaveNotice.h"
#include "game/kit/WordTips.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck::test {
namespace {

// A store whose saves fail while `failing` is set, as on a full disk.
class FailingStore : public ember::MemoryStore {
public:
    bool failing = false;
    bool Save() override {
        if (batchDepth_ > 0 || !failing)
            return MemoryStore::Save();
        ++failedSaves_;
        return false;
    }
};

class SaveNoticeGame : public UiGame {
protected:
    void StartWith(const std::string& language) {
        auto store = std::make_unique<FailingStore>();
        failing = store.get();
        Start(language, "", std::move(store));
        Run(WordTips::kRiseSeconds + WordTips::kHoldSeconds + WordTips::kFadeSeconds + 0.1f);
    }
    bool Showing() const { return WordTips::Instance->animRoot->ActiveSelf(); }
    FailingStore* failing = nullptr;
};

TEST_F(SaveNoticeGame, AFailedSaveIsToldOnScreenAndRepeatedAtMostOnceAMinute) {
    StartWith("English");
    ASSERT_FALSE(Showing());
    failing->failing = true;
    LocalDataMgr::Ins->AddMagicStoneAmount(5);
    Frames(1);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(WordTips::Instance->contentText->text,
              "Your progress could not be saved. It is kept only until the game closes.");

    Run(WordTips::kRiseSeconds + WordTips::kHoldSeconds + WordTips::kFadeSeconds + 0.1f);
    LocalDataMgr::Ins->AddMagicStoneAmount(5);  // fails again within the minute
    Frames(1);
    EXPECT_FALSE(Showing());
    Run(static_cast<float>(SaveNotice::kRepeatSeconds) - 5);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(RunGameUntil(
        *game, kStep, [&] { return Showing(); }, 6))
        << "saves still fail a minute after the first notice";

    // Once saves work again nothing more is said.
    failing->failing = false;
    Run(WordTips::kRiseSeconds + WordTips::kHoldSeconds + WordTips::kFadeSeconds + 0.1f);
    LocalDataMgr::Ins->AddMagicStoneAmount(5);
    Run(static_cast<float>(SaveNotice::kRepeatSeconds) + 1);
    EXPECT_FALSE(Showing());
}

TEST_F(SaveNoticeGame, TheNoticeIsInThePlayersLanguage) {
    for (const char* language : {"French", "Spanish", "Chinese", "Japanese", "Arabic"}) {
        SCOPED_TRACE(language);
        StartWith(language);
        failing->failing = true;
        LocalDataMgr::Ins->SetMusic(false);
        Frames(1);
        ASSERT_TRUE(Showing());
        const std::string shown = WordTips::Instance->contentText->text;
        EXPECT_EQ(shown, CommonFunc::UIWord(SaveNotice::kWord));
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown.find("could not be saved"), std::string::npos);
        TearDown();
    }
}

}  // namespace
}  // namespace emberdeck::test
