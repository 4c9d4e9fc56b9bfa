// The saved stacks of the running game: one chapter key "GroupCard_{index}" per
// stack, holding the root card's text and then "#" and the text of each card
// stacked on it. A card's text is
// "id:{0};pos:{1};blood:{2};provideFood:{3};diePersonId:{4};lowMadeCfgId:{5};lowRemainAmount:{6}".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CardData.h"

namespace emberdeck {

class LD_Card {
public:
    static constexpr char cardSpaceChar = '#';  // between cards
    static constexpr char itemSpaceChar = ';';  // between the items of one card
    static constexpr int maxGroupAmount = 1000;

    // Deletes every stack key, then stores the i-th stack under index i. A stack
    // that cannot be written is logged and left out; the others are stored.
    void SaveData(const std::vector<CardGroup>& stacks);
    // Reads the stacks in index order into groupsCardDataList. A damaged stack is
    // logged and skipped; the readable ones come back.
    void ReadData();
    void ClearAll();  // deletes the stack keys

    std::vector<CardGroup> groupsCardDataList;

    static std::string StackKeyPrefix();  // "P{chapter}_GroupCard_"
    static std::string StackKey(int index);
    // The text of a stack; none when a card cannot be written (a position that is
    // not a finite number would not read back).
    static std::optional<std::string> StackText(const CardGroup& stack);
    static std::string CardText(const CardData& card);
    // "x,y,z" with exactly three decimals and a point, whatever the locale.
    static std::string PosText(ember::Vec3 pos);
    // One stack's text back to cards; none, with the reason in error, when damaged.
    static std::optional<CardGroup> ParseStack(std::string_view text, std::string* error);
};

}  // namespace emberdeck
