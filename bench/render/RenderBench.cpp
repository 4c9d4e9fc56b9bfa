// What drawing costs: a table of 300 cards (each drawn as one kept picture, or
// part by part when the second argument is 0) with names and badges drawn by the
// software renderer at 1280x720 over the table's felt (the frame time to keep at
// or under 8.33 ms, 120 frames a second), the first frame of a fresh renderer
// (fonts opened, pictures made), and the
// resident memory once Chinese, Japanese and Arabic text has been drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/FrameStats.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/CardFace.h"
#include "game/kit/CardLooks.h"
#include "game/kit/CardPicture.h"

namespace {

using emberdeck::CardFace;
using emberdeck::CardFaceParts;

struct Table {
    ember::World world;
    ember::Camera camera;
    std::vector<CardFaceParts> cards;
};

// 300 cards scattered over the table as a late game has them: many overlap,
// some in stacks, every one face up with a name and its badges. Stacked: the
// cards lie in stacks of five alike, each card a step below the one under it.
// `kinds` > 0: only that many looks, over and over.
std::unique_ptr<Table> MakeTable(int count, const std::vector<std::string>& names,
                                 bool cached = true, bool stacked = false, int kinds = 0) {
    auto t = std::make_unique<Table>();
    // The felt and its boards under the cards, as the table lays them.
    auto* table = t->world.Root()->AddChild<ember::Canvas>("TableBg", ember::CanvasMode::World);
    table->SetLocalScale({0.0047f, 0.0047f, 1});
    table->sortOrder = -10;
    auto* felt = table->AddChild<ember::Image>("bigBg");
    felt->SetSize({1920, 1080});
    felt->color = ember::Color::FromHex("#15100D");
    for (int i = 0; i < 7; ++i) {  // the boards laid over it
        auto* board = table->AddChild<ember::Image>("board");
        board->SetSize({1920, 1080 / 7.0f - 5});
        board->SetLocalPosition({0, 540 - 1080 / 7.0f * (float(i) + 0.5f), 0});
        board->color = ember::Color::FromHex("#221A16");
    }
    auto* canvas = t->world.Root()->AddChild<ember::Canvas>("Cards", ember::CanvasMode::World);
    canvas->SetLocalScale({0.0047f, 0.0047f, 1});
    const int ids[] = {1000, 2000, 3002, 4001, 5005, 6000, 7001, 8005, 10104, 4005, 2007, 1001};
    auto looks = emberdeck::CardLooks::Kinds();
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    ember::Vec3 at{};
    for (int i = 0; i < count; ++i) {
        auto* card = canvas->AddChild<ember::Node>("Card");
        card->SetLocalScale({172, 215, 1});
        card->SetCachedGroup(cached);  // as the game's cards are
        if (stacked && i % 5 != 0) {
            at.y -= 0.23f * 215;  // the game's step from a card to the next of its stack
        } else {
            // A stack reaches down 0.93 of a unit: its top card lies higher.
            float x = -4.0f + float(next() % 8000) / 1000.0f,
                  y = stacked ? -1.1f + float(next() % 2700) / 1000.0f
                              : -2.0f + float(next() % 3600) / 1000.0f;
            at = {x / 0.0047f, y / 0.0047f, 0};
        }
        card->SetLocalPosition(at);
        CardFaceParts p = CardFace::Build(*card, [] {});
        p.imageTrans->SetActive(true);
        p.backObj->SetActive(false);
        const int kind = (stacked ? i / 5 : i) % (kinds > 0 ? kinds : count);
        int id = ids[kind % 12];
        p.nameText->text = names[size_t(kind) % names.size()];
        emberdeck::CardPicture::Apply(*p.iconImage, id, p.nameText->text);
        p.borderImage->outlineColor = looks[size_t(kind) % looks.size()].borderColor;
        p.goldBg->SetActive(true);
        p.goldText->text = std::to_string(kind % 9);
        if (kind % 3 == 0) {
            p.bloodBg->SetActive(true);
            p.bloodText->text = std::to_string(5 + kind % 15);
        }
        if (kind % 4 == 1) {
            p.foodBg->SetActive(true);
            p.foodText->text = std::to_string(1 + kind % 3);
        }
        t->cards.push_back(p);
    }
    return t;
}

const std::vector<std::string> kNames = {"Settler",      "Wild Grapes",     "House", "Wood",
                                         "Iron Ingot",   "Whispering Wood", "Goat",  "Werewolf",
                                         "Idea: Hearth", "Stone",           "Apple", "Emberwright"};

void BM_Draw300Cards(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(int(state.range(0)), kNames, state.range(1) != 0);
    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    out.Draw(table->world, table->camera);  // pictures and names made once
    for (auto _ : state)
        out.Draw(table->world, table->camera);
    state.counters["draws"] = out.Renderer().LastDrawCount();
    state.counters["group_mb"] = double(out.Renderer().Groups().Bytes()) / (1 << 20);
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Draw300Cards)
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Tables of 300, 1,000 and 2,000 cards in stacks of five alike, as a player's
// stores pile up: a stacked card shows only the strip the card above leaves.
// The second argument 1: every stack of the same cards (a store of settlers),
// which share their pictures.
void BM_DrawStacks(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(int(state.range(0)), kNames, true, true, int(state.range(1)));
    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    out.Draw(table->world, table->camera);  // new cards: drawn part by part
    out.Draw(table->world, table->camera);  // held still: their pictures are made
    for (auto _ : state)
        out.Draw(table->world, table->camera);
    const ember::GroupPictures& pictures = out.Renderer().Groups();
    state.counters["pictures"] = double(pictures.Count());
    state.counters["group_mb"] = double(pictures.Bytes()) / (1 << 20);
}
BENCHMARK(BM_DrawStacks)
    ->Args({300, 0})
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Where the time of a card drawn part by part goes: 0 faces only, 1 with pictures,
// 2 with names, 3 with badges.
void BM_CardParts(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(300, kNames, false);
    for (CardFaceParts& p : table->cards) {
        int level = int(state.range(0));
        p.iconImage->SetActive(level >= 1);
        p.nameText->SetActive(level >= 2);
        for (ember::Image* b : {p.goldBg, p.foodBg, p.bloodBg})
            if (level < 3)
                b->SetActive(false);
    }
    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    for (auto _ : state)
        out.Draw(table->world, table->camera);
}
BENCHMARK(BM_CardParts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same table while every card's name changes each frame: the worst case of
// the text cache (all misses), as when the language is switched.
void BM_Draw300CardsNewNames(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(300, kNames);
    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < table->cards.size(); ++i)
            table->cards[i].nameText->text =
                kNames[i % kNames.size()] + " " + std::to_string(frame);
        out.Draw(table->world, table->camera);
    }
}
BENCHMARK(BM_Draw300CardsNewNames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same table while every card slides a fraction of a pixel each frame (the
// camera panning): every kept picture is made again, the worst case of the cache.
void BM_Draw300CardsMoving(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(300, kNames, state.range(0) != 0);
    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    out.Draw(table->world, table->camera);
    float dx = 0;
    for (auto _ : state) {
        dx += 0.37f;
        for (CardFaceParts& p : table->cards) {
            ember::Node* card = p.imageTrans->Parent();
            ember::Vec3 at = card->LocalPosition();
            card->SetLocalPosition({at.x + (int(dx) % 2 ? 0.37f : -0.37f), at.y, at.z});
        }
        out.Draw(table->world, table->camera);
    }
}
BENCHMARK(BM_Draw300CardsMoving)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame of a phone-sharp window (1280x720 points at ratio 2: 2560x1440 pixels)
// over 300 cards while the year bar fills and a stack of the first cards (first
// argument: how many, 0 for a table at rest) is carried about, drawn whole (second
// argument 0) or only where it changed (1), as the window does.
void BM_Draw300CardsAt2x(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(300, kNames);
    auto* hud = table->world.Root()->AddChild<ember::Canvas>("Hud");
    auto* bar = hud->AddChild<ember::Image>("YearBar");
    bar->SetSize({420, 18});
    bar->SetLocalPosition({0, 330, 0});
    bar->color = ember::Color::FromHex("#E0A030");
    bar->fillMethod = ember::FillMethod::Horizontal;
    const int moving = int(state.range(0));
    std::vector<ember::Node*> stack;
    for (int i = 0; i < moving; ++i) {
        ember::Node* card = table->cards[size_t(i)].imageTrans->Parent();
        card->SetLocalPosition({0, -60.0f * float(i), 0});
        card->SetAsLastSibling();
        stack.push_back(card);
    }
    ember::Offscreen out(2560, 1440, EMBER_DATA_DIR);
    out.Renderer().SkipUnchangedFrames(state.range(1) != 0);
    for (int i = 0; i < 3; ++i)  // names and pictures made
        out.Draw(table->world, table->camera);
    int frame = 0;
    double area = 0;
    for (auto _ : state) {
        ++frame;
        bar->fillAmount = float(frame % 600) / 600.0f;
        const float x = 300 * std::cos(float(frame) / 20), y = 150 * std::sin(float(frame) / 20);
        for (int i = 0; i < moving; ++i)
            stack[size_t(i)]->SetLocalPosition({x, y - 60.0f * float(i), 0});
        out.Draw(table->world, table->camera);
        for (const SDL_Rect& r : out.Renderer().DrawnRects())
            area += double(r.w) * r.h;
    }
    state.counters["drawn_share"] =
        area / (2560.0 * 1440.0) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_Draw300CardsAt2x)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A fresh renderer's first frame of a full table: fonts opened, every picture,
// shape and name made.
void BM_FirstFrame(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(300, kNames);
    for (auto _ : state) {
        ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
        out.Draw(table->world, table->camera);
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Resident memory after a table with names in Chinese, Japanese and Arabic (the
// CJK and Arabic fonts loaded), reported as a counter in megabytes.
void BM_ResidentWithAllScripts(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    auto table = MakeTable(300, {"定居者", "野葡萄", "木を集める", "ذئب", "Settler", "حجر 12"});
    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    for (auto _ : state)
        out.Draw(table->world, table->camera);
    state.counters["rss_mb"] = ember::ResidentMegabytes();
}
BENCHMARK(BM_ResidentWithAllScripts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
