// How the player likes the screen: the size of text and buttons (100, 125 or
// 150 per cent) and less motion (no flights or pulses: new cards appear where
// they land at once). Both are kept in the store for good, "TextSize" and
// "LessMotion", like the language without a chapter prefix.
#pragma once

#include <string>

namespace ember {
class KeyValueStore;
class Node;
}  // namespace ember

namespace emberdeck {

class ViewSettings {
public:
    static constexpr const char* kTextSize = "TextSize";
    static constexpr const char* kLessMotion = "LessMotion";
    static constexpr int kSizes[] = {100, 125, 150};

    // Reads both from the store; a value that is none of the offered ones is
    // logged and read as the default (100 per cent, full motion), and left stored
    // as it is until the player chooses again.
    static void Load(ember::KeyValueStore& store);
    static void SetTextPercent(ember::KeyValueStore& store, int percent);
    static void SetLessMotion(ember::KeyValueStore& store, bool less);
    // The next size in turn, after 150 the first again.
    static int NextPercent(int percent);

    static int TextPercent() { return percent_; }
    static float TextScale() { return float(percent_) / 100.0f; }
    static bool LessMotion() { return lessMotion_; }

    // Gives every button of the screen's panels under root the chosen size, as far
    // as the buttons beside it leave room (rows of lists keep theirs: the list
    // lays them out); the screen's texts take it as far as their boxes allow.
    static void Apply(ember::Node* root);

private:
    static int percent_;
    static bool lessMotion_;
};

}  // namespace emberdeck
