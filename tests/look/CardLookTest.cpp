// The card's look on a real table: one card of every kind from the game's own
// content, face up with their badges, drawn offscreen and compared with the
// golden picture; and the badge rules of a shown card.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/kit/CardFace.h"
#include "game/kit/CardLooks.h"
#include "game/kit/CardPicture.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {
namespace {

void HideScreenCanvases(ember::Node* n) {
    if (auto* c = dynamic_cast<ember::Canvas*>(n); c && c->mode == ember::CanvasMode::Screen) {
        c->SetActive(false);
        return;
    }
    for (ember::Node* child : n->Children())
        HideScreenCanvases(child);
}

class CardLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        engine_ = std::make_unique<ember::Engine>(ember::EngineConfig{EMBER_DATA_DIR, "", 3});
        engine_->camera.pixelWidth = 1280;
        engine_->camera.pixelHeight = 720;
        GameOptions options;
        options.splashSeconds = 0;
        options.headless = true;
        options.language = "English";
        game_ = std::make_unique<Game>(*engine_, options);
        Step(2);
        GameMgr::Ins->StartNewGame();
        Step(2);
        // An empty table: the starting pack and whatever a new game lays out go.
        while (!CardLifeLogic::Ins->cardsList.empty())
            CardLifeLogic::Ins->JustDestroyACard(CardLifeLogic::Ins->cardsList.back());
        Step(1);
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i)
            game_->Frame(1.0f / 60);
    }
    Card* Put(int id, ember::Vec3 pos) {
        CardData d;
        d.id = id;
        d.pos = pos;
        Card* c = CardLifeLogic::Ins->CreateTutorialCard({d});
        if (c)
            c->ShowCardUI();
        return c;
    }
    std::unique_ptr<ember::Engine> engine_;
    std::unique_ptr<Game> game_;
};

TEST_F(CardLookTest, TableOfEveryKind) {
    // Person, baby, food, building, base and higher resource, place, animal, monster,
    // idea, the gold box, a magic circle, the treasure chest (its key shows) and a dead person.
    const int ids[] = {1000, 1, 2000, 3002, 4001, 5005, 6000, 7001, 8005, 10104, 3, 5, 12, 0};
    int i = 0;
    std::vector<Card*> cards;
    for (int id : ids) {
        float x = -3.3f + (i % 7) * 1.1f, y = i < 7 ? 0.75f : -1.0f;
        Card* c = Put(id, {x, y, 0});
        ASSERT_NE(c, nullptr) << "card " << id << " is not in the content";
        cards.push_back(c);
        ++i;
    }
    // One card held up as a drop target, one at work with its bar half full.
    CardDrag::ShowOutLine(cards[0], true);
    cards[3]->timerRoot->SetActive(true);
    cards[3]->timeProImage->fillAmount = 0.5f;
    Step(2);
    // Only the cards: the HUD and the starting pack belong to other pictures.
    HideScreenCanvases(engine_->world.Root());
    if (StackSceneMgr::Ins->startCardFactory)
        StackSceneMgr::Ins->startCardFactory->SetActive(false);
    // The HUD strip with the card bag buttons and the sell button: whatever holds them but not the
    // cards.
    for (ember::Node* bag : StackSceneMgr::Ins->cardBagItems) {
        ember::Node* strip = bag;
        while (strip->Parent() && strip->Parent() != engine_->world.Root()) {
            bool holdsCards = false;
            for (ember::Node* n = cards[0]; n; n = n->Parent())
                holdsCards |= n == strip->Parent();
            if (holdsCards)
                break;
            strip = strip->Parent();
        }
        strip->SetActive(false);
    }

    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    out.Draw(engine_->world, engine_->camera);
    std::filesystem::create_directories("render-out");
    ASSERT_TRUE(out.Save("render-out/card_table.png"));
    EXPECT_EQ(ember::MatchGolden("render-out/card_table.png",
                                 std::string(EMBER_TEST_DIR) + "/golden/card_table.png"),
              "");
}

TEST_F(CardLookTest, BadgesFollowTheCard) {
    Card* person = Put(1000, {0, 0, 0});
    ASSERT_NE(person, nullptr);
    // A person has hit points and no food to give.
    EXPECT_EQ(person->bloodBg->ActiveSelf(), person->blood > 0);
    EXPECT_EQ(person->bloodText->text, std::to_string(person->blood));
    EXPECT_FALSE(person->foodBg->ActiveSelf());
    EXPECT_FALSE(person->baoXiangKeyBtn->Parent()->ActiveSelf());
    EXPECT_EQ(person->iconImage->sprite, "Card/1000");
    EXPECT_FALSE(person->iconImage->placeholder.empty());

    Card* chest = Put(12, {1, 0, 0});
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->baoXiangKeyBtn->Parent()->ActiveSelf());

    Card* food = Put(2000, {-1, 0, 0});
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->foodBg->ActiveSelf(), food->provideFood > 0);
    food->UpdateProvideFood(1);
    EXPECT_EQ(food->foodText->text, "1");

    // The border takes the kind's tint.
    EXPECT_EQ(person->borderImage->outlineColor, CardLooks::Kinds()[0].borderColor);
}

TEST(CardLooks, EveryKindAndSpecialHasALook) {
    auto kinds = CardLooks::Kinds();
    for (int k = int(CardType::Person); k <= int(CardType::Idea); ++k) {
        bool found = false;
        for (const CardLookInfo& l : kinds)
            found |= l.borderType == CardType(k);
        EXPECT_TRUE(found) << "kind " << k;
    }
    EXPECT_EQ(CardLooks::Specials().size(), size_t(CardLooks::kSpecialCount));
}

TEST(CardPicture, PathsAndLetters) {
    EXPECT_EQ(CardPicture::CardPath(1000), "Card/1000");
    EXPECT_EQ(CardPicture::CardPath(10042), "Card/10000");  // every idea shares one picture
    EXPECT_EQ(CardPicture::BigCardPath(10042), "BigCard/10000");
    EXPECT_EQ(CardPicture::CardBagPath(3), "CardBag/3");
    EXPECT_EQ(CardPicture::GoodsItemPath(2), "GoodsItem/2");
    struct Case {
        const char* name;
        const char* letter;
    } cases[] = {{"wolf", "W"},  {"  berry", "B"}, {"", "?"},
                 {"木材", "木"}, {"ذئب", "ذ"},     {"Éclair", "É"}};
    for (const Case& c : cases)
        EXPECT_EQ(CardPicture::PlaceholderLetter(c.name), c.letter) << c.name;
}

}  // namespace
}  // namespace emberdeck::test
