// Setting up a game, new or continued, in this order: the counters are reset and
// a continued game's saved ones read back; the table is laid out (the game's
// music, the clock started in its year, the card bags on their buttons, the
// starting pack or the saved stacks); the game is announced as laid out
// (OnTableReady); a game left in its selling phase goes on there; and then the
// year reached is counted for the tasks, the achievements, the best year and the
// analytics, and a continued game is saved at once.
#pragma once

namespace emberdeck {

class ChapterStart {
public:
    // days: the year to start in (held between the first and the last playable).
    static void StartChapter(int days);

private:
    // tutorial: the tutorial's game, which lays out its own cards: no start pack,
    // nothing of the save, and every bag stays shut.
    static void LayOutTable(int days, bool tutorial);
    static void ShowCardBags(bool tutorial);
    static void InitShowCards(bool tutorial);
};

}  // namespace emberdeck
