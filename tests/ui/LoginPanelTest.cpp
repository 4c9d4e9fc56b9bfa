// The start screen: the game's title and word labels in the player's language,
// and a tap on the new-game label starting a game.
#include <gtest/gtest.h>

#include "../common/GameTestKit.h"
#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/InitMgr.h"
#include "game/view/start/LoginPanel.h"

namespace emberdeck::test {
namespace {

class LoginPanelTest : public UiGame {};

std::string TextOf(const ember::Node* n, const std::string& child) {
    const auto* t = dynamic_cast<const ember::Text*>(n ? n->FindChild(child) : nullptr);
    return t ? t->text : "<no " + child + ">";
}

TEST_F(LoginPanelTest, ShowsTheTitleAndWordedButtonsInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* newGame;
        const char* continueGame;
    };
    for (const Case& c : {Case{"English", "Emberdeck", "New Game", "Continue"},
                          Case{"French", "Emberdeck", "Nouvelle partie", "Continuer"},
                          Case{"Japanese", "エンバーデッキ", "ニューゲーム", "つづきから"}}) {
        SCOPED_TRACE(c.language);
        TearDown();
        Start(c.language);
        LoginPanel* login = LoginPanel::Ins;
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(TextOf(login, "Title"), c.title);
        EXPECT_EQ(TextOf(login->newGameBtn, "Text"), c.newGame);
        EXPECT_EQ(TextOf(login->continueBtn, "Text"), c.continueGame);
    }
}

TEST_F(LoginPanelTest, TappingTheNewGameLabelStartsAGame) {
    Start();
    ASSERT_TRUE(LoginPanel::Ins->ActiveInHierarchy());
    // The label covers the button: the tap must still reach the button.
    Tap(ReferenceOf(LoginPanel::Ins->newGameBtn->FindChild("Text")));
    Run(0.5f);
    EXPECT_FALSE(LoginPanel::Ins->ActiveInHierarchy());
}

// The splash holds for its wait with the title art and a loading line in the
// player's language, then gives way to the start screen.
TEST(Splash, ShowsTheTitleAndALoadingLineForItsWaitThenTheStartScreen) {
    ember::Engine engine(TestEngineConfig(EMBER_DATA_DIR));
    GameOptions options;
    options.headless = true;
    options.noHost = true;
    options.splashSeconds = 5;
    options.language = "French";
    Game game(engine, options);
    auto textOf = [&](const char* name) {
        auto* t = dynamic_cast<ember::Text*>(game.splash->FindChild(name));
        return t ? t->text : std::string("<none>");
    };
    for (int i = 0; i < 60 * 4; ++i)
        game.Frame(1.0f / 60);
    EXPECT_FALSE(game.InMainScene());
    EXPECT_TRUE(game.splash->ActiveSelf());
    EXPECT_EQ(textOf("Title"), "Emberdeck");
    EXPECT_EQ(textOf("Loading"), "On allume le feu…");
    for (int i = 0; i < 60 * 1 + 5; ++i)
        game.Frame(1.0f / 60);
    EXPECT_TRUE(game.InMainScene());
    EXPECT_FALSE(game.splash->ActiveSelf());
    EXPECT_TRUE(LoginPanel::Ins->ActiveInHierarchy());
}

// The first launch shows the splash its whole time whatever the player presses;
// from then on a click or a key goes straight to the start screen.
TEST(Splash, IsSkippedByAClickOrAKeyAfterTheFirstLaunch) {
    ember::Engine engine(TestEngineConfig(EMBER_DATA_DIR));
    GameOptions options;
    options.headless = true;
    options.noHost = true;
    options.splashSeconds = 5;
    auto launch = [&](auto press) {
        auto game = std::make_unique<Game>(engine, options);
        game->Frame(1.0f / 60);
        press();
        for (int i = 0; i < 3; ++i)
            game->Frame(1.0f / 60);
        const bool skipped = game->InMainScene();
        for (int i = 0; i < 60 * 5 + 5 && !game->InMainScene(); ++i)
            game->Frame(1.0f / 60);
        EXPECT_TRUE(game->InMainScene());
        return skipped;
    };
    const ember::Vec2 middle{960, 540};
    auto click = [&] {
        engine.input.PointerDown(middle);
        engine.input.PointerUp(middle);
    };
    auto key = [&] { engine.input.KeyDown(ember::InputRouter::KeySpace); };
    EXPECT_FALSE(launch(click)) << "the first launch is not cut short";
    EXPECT_EQ(engine.Store().GetInt(InitMgr::kSplashSeen), 1);
    EXPECT_TRUE(launch(click));
    EXPECT_TRUE(launch(key));
    EXPECT_FALSE(launch([] {})) << "without a press it waits as before";
}

}  // namespace
}  // namespace emberdeck::test
