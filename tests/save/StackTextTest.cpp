// The saved stacks: their text, the round trip, and damaged texts.
#include <clocale>
#include <limits>
#include <locale>

#include "SaveFixture.h"

namespace emberdeck {
namespace {

// A player whose system writes decimals with a comma.
struct CommaDecimals : std::numpunct<char> {
    // With this facet installed, a C++ stream would write 1234.5 as "1.234,5", so a position text
    // built through the global stream locale would show a comma.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(StackText, PositionsHaveThreeDecimalsAndAPointInAnyLocale) {
    // The stream locale and the C locale are separate settings: this call covers C++ streams, the
    // setlocale in the loop covers printf and strtof. The locale owns the facet made with new, and
    // the old global locale is kept so it can be put back.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    for (const char* loc : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
        // setlocale returns null and changes nothing for a locale that is not installed, so such a
        // round simply runs under the one already in force.
        std::setlocale(LC_ALL, loc);  // where installed
        EXPECT_EQ(LD_Card::PosText({1.5f, -2.25f, 0}), "1.500,-2.250,0.000") << loc;
        EXPECT_EQ(LD_Card::PosText({-4.0249f, 1.59636f, -0.0188f}), "-4.025,1.596,-0.019");
        // -0.0001 rounds to zero and must lose its minus sign as well. The large number shows that
        // no thousands separator gets in.
        EXPECT_EQ(LD_Card::PosText({-0.0001f, 12345.6789f, 2}), "0.000,12345.679,2.000");
        // Reading must ignore the locale too: a parser that expects a comma would stop at the
        // point and take 1.500 for 1.
        std::optional<CardGroup> read = LD_Card::ParseStack("id:1;pos:1.500,-2.250,0.000", nullptr);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->cardsData[0].pos, (ember::Vec3{1.5f, -2.25f, 0}));
    }
    std::setlocale(LC_ALL, "C");
    std::locale::global(before);
}

TEST_F(SaveTest, ACardTextFollowsTheTemplate) {
    CardData person = Card(1000, {1.5f, -2.25f, 0}, 5);
    person.provideFood = 0;
    EXPECT_EQ(LD_Card::CardText(person),
              "id:1000;pos:1.500,-2.250,0.000;blood:5;provideFood:0;diePersonId:1000;"
              "lowMadeCfgId:-1;lowRemainAmount:0");

    // Only the dead person card keeps who it was; a pile remembers its gathering.
    CardData dead = Card(0);
    dead.diePersonId = 1003;
    CardData pile = Card(4001, {0.25f, 0.5f, 0});
    pile.diePersonId = 1003;  // never written for a live card
    pile.lowMadeCfgId = 7;
    pile.lowRemainAmount = 2;
    CardData noGathering = Card(4001);
    noGathering.lowRemainAmount = 9;  // left over without a gathering
    EXPECT_NE(LD_Card::CardText(dead).find(";diePersonId:1003;"), std::string::npos);
    // The 1003 set on the live pile comes out as 1000, while its two gathering fields are written
    // because lowMadeCfgId is not -1.
    EXPECT_NE(LD_Card::CardText(pile).find(";diePersonId:1000;lowMadeCfgId:7;lowRemainAmount:2"),
              std::string::npos);
    // With lowMadeCfgId at -1 the remainder means nothing, so the 9 is written as 0.
    EXPECT_NE(LD_Card::CardText(noGathering).find("lowMadeCfgId:-1;lowRemainAmount:0"),
              std::string::npos);
}

TEST_F(SaveTest, AStackIsOneKeyWithItsCardsJoinedRootFirst) {
    game.stacks = {{{Card(1000, {1, 1, 0}, 3), Card(4001, {1, 0.7f, 0}), Card(4002)}}, {{Card(3)}}};
    ASSERT_TRUE(mgr->SaveGameData());
    const std::string text = store.GetString("P1_GroupCard_0");
    // The '#' stands between cards and not after the last one, so three cards give two of them.
    ASSERT_EQ(std::count(text.begin(), text.end(), '#'), 2);
    EXPECT_EQ(text.substr(0, text.find('#')), LD_Card::CardText(game.stacks[0].cardsData[0]));
    EXPECT_TRUE(store.HasKey("P1_GroupCard_1"));
    EXPECT_FALSE(store.HasKey("P1_GroupCard_2"));
}

TEST_F(SaveTest, StacksComeBackInSavedOrderWithTheirState) {
    CardData dead = Card(0, {-3.5f, 1.25f, 0});
    dead.diePersonId = 1002;
    CardData pile = Card(4001, {2.125f, -1.5f, 0});
    pile.lowMadeCfgId = 12;
    pile.lowRemainAmount = 3;
    CardData food = Card(2000, {0, 0, 0});
    food.provideFood = 2;
    game.stacks = {{{Card(1000, {1, 1, 0}, 4), pile}}, {{dead}}, {{food, Card(2000)}}};
    ASSERT_TRUE(mgr->SaveGameData());

    LD_Card reader;
    reader.ReadData();
    ASSERT_EQ(reader.groupsCardDataList.size(), 3u);
    // The cards are compared as whole values. Positions such as 2.125 and -3.5 fit in three
    // decimals, so the trip through text loses nothing and exact equality can be asked for.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(reader.groupsCardDataList[i].cardsData, game.stacks[i].cardsData) << i;
}

TEST_F(SaveTest, IndexesWithoutAKeyAreSkippedAndASaveReplacesEveryOldStack) {
    // Keys 5 and 999 leave wide gaps, so a reader that stopped at the first missing index would
    // find nothing. The list it fills has no gaps: the stack stored under 999 lands at position 1.
    store.SetString("P1_GroupCard_5", LD_Card::CardText(Card(1000)));
    store.SetString("P1_GroupCard_999", LD_Card::CardText(Card(1001)));
    LD_Card reader;
    reader.ReadData();
    ASSERT_EQ(reader.groupsCardDataList.size(), 2u);
    EXPECT_EQ(reader.groupsCardDataList[1].cardsData[0].id, 1001);

    // One stack is saved over the two stray keys. Had either survived, the next read would give
    // more than one stack; the same count also shows that ReadData replaces the reader's list
    // instead of adding to it.
    game.stacks = {{{Card(2000)}}};
    ASSERT_TRUE(mgr->SaveGameData());
    reader.ReadData();
    ASSERT_EQ(reader.groupsCardDataList.size(), 1u);
    EXPECT_EQ(reader.groupsCardDataList[0].cardsData[0].id, 2000);
}

TEST_F(SaveTest, ReadingPassesOverUnknownItemsAndDefaultsMissingOnes) {
    store.SetString("P1_GroupCard_0",
                    "id:1000;pos:1.000,2.000,0.000;blood:4;mood:happy;wings:;provideFood:1#"
                    "id:0;diePersonId:1004");
    LD_Card reader;
    reader.ReadData();
    ASSERT_EQ(reader.groupsCardDataList.size(), 1u);
    const auto& cards = reader.groupsCardDataList[0].cardsData;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].blood, 4);
    EXPECT_EQ(cards[0].provideFood, 1);
    EXPECT_EQ(cards[0].lowMadeCfgId, -1);  // missing: a fresh card's value
    EXPECT_EQ(cards[1].pos, ember::Vec3{});
    EXPECT_EQ(cards[1].diePersonId, 1004);
    // Neither an unknown item nor a missing one counts as damage, so no error is logged for them.
    EXPECT_TRUE(ember::Log::Errors().empty());
}

TEST_F(SaveTest, DamagedStacksAreSkippedWithAnErrorAndTheRestComeBack) {
    const std::string good = LD_Card::CardText(Card(1000, {1, 2, 0}, 3));
    const std::string cut = good.substr(0, good.find("pos:") + 9);  // "pos:1.000"
    // One bad card costs the whole stack, even when the card before it is sound, as in the sixth
    // text, whose second card reads "id:1000;po;blo". 1e39 is above the largest float, about
    // 3.4e38. The last text is given its length of 16 because a plain literal would end at the
    // zero byte.
    const std::string damaged[] = {
        "garbage",
        "",
        "#",
        good + "#",
        cut,
        good + "#" + good.substr(0, 10) + ";blo",
        "id:99999999999999999999;pos:0,0,0",
        "id:1000;blood:1e9",
        "id:1000;pos:1e39,0,0",
        "id:1000;pos:nan,0,0",
        "id:1000;pos:1,2",
        "id:1000;pos:1,2,3,4",
        "id:10x0",
        "id: 1000",
        "pos:1.000,1.000,0.000;blood:2",  // no id: not a card
        "id:1000;;blood:2",
        std::string("id:1000\0;blood:2", 16),
    };
    int index = 0;
    store.SetString(LD_Card::StackKey(index++), good);
    for (const std::string& text : damaged)
        store.SetString(LD_Card::StackKey(index++), text);
    // The sound stacks sit at the first and last index, around the damaged ones, so both come back
    // only if reading carries on after each failure.
    store.SetString(LD_Card::StackKey(index++), good + "#" + good);

    LD_Card reader;
    reader.ReadData();
    ASSERT_EQ(reader.groupsCardDataList.size(), 2u);
    EXPECT_EQ(reader.groupsCardDataList[0].cardsData.size(), 1u);
    EXPECT_EQ(reader.groupsCardDataList[1].cardsData.size(), 2u);
    const auto errors = ember::Log::TakeErrors();
    // One error per damaged stack, however many of its cards are bad.
    EXPECT_EQ(errors.size(), std::size(damaged));
    for (const std::string& e : errors)
        EXPECT_NE(e.find("卡牌数据异常！"), std::string::npos) << e;
}

TEST_F(SaveTest, AStackThatCannotBeWrittenIsLeftOutAndTheOthersAreStored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The key index is the stack's place in this list. The stack with the NaN and the empty one
    // leave holes at 1 and 2, and the last stack stays at 3 instead of moving up.
    game.stacks = {{{Card(1000)}}, {{Card(1001), Card(4001, {nan, 0, 0})}}, {}, {{Card(1002)}}};
    // Leaving a stack out does not fail the save as a whole.
    ASSERT_TRUE(mgr->SaveGameData());
    EXPECT_TRUE(store.HasKey("P1_GroupCard_0"));
    EXPECT_FALSE(store.HasKey("P1_GroupCard_1"));
    EXPECT_FALSE(store.HasKey("P1_GroupCard_2"));  // an empty stack has no text
    EXPECT_TRUE(store.HasKey("P1_GroupCard_3"));
    EXPECT_TRUE(ember::Log::Contains("卡牌数据异常！"));
}

TEST_F(SaveTest, StacksPastTheLastIndexAreReportedNotLeftBehind) {
    // The last usable index is 999, so 1003 stacks fill keys 0 to 999 and three are left over for
    // the log message.
    game.stacks.assign(LD_Card::maxGroupAmount + 3, CardGroup{{Card(4001)}});
    ASSERT_TRUE(mgr->SaveGameData());
    EXPECT_TRUE(store.HasKey("P1_GroupCard_999"));
    EXPECT_FALSE(store.HasKey("P1_GroupCard_1000"));
    EXPECT_TRUE(ember::Log::Contains("3 not saved"));
}

}  // namespace
}  // namespace emberdeck
