// Text that fits: every card face, every card info panel, every panel's title, the
// guided-task strip with every task and the pinned recipe of every idea, drawn in
// each of the six languages: no letter may land outside the box of its label. A
// small set of the worst cases runs first; the whole sweep covers every card, task,
// recipe and panel.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
#include "game/kit/Button.h"
#include "game/kit/ScrollRowButton.h"
#include "game/kit/ViewSettings.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameOverPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/progress/CardInfoPanel.h"
#include "game/view/progress/TaskGuidePanel.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {
namespace {

const char* const kLanguages[] = {"English", "Chinese", "French", "Arabic", "Spanish", "Japanese"};

class TextFit {
public:
    explicit TextFit(const std::string& language) {
        ember::Log::SetQuiet(true);
        engine_ = std::make_unique<ember::Engine>(ember::EngineConfig{EMBER_DATA_DIR, "", 3});
        engine_->camera.pixelWidth = 1280;
        engine_->camera.pixelHeight = 720;
        GameOptions options;
        options.splashSeconds = 0;
        options.headless = true;
        options.language = language;
        game_ = std::make_unique<Game>(*engine_, options);
        Step(2);
        GameMgr::Ins->StartNewGame();
        Step(2);
        Clear();
        out_.Renderer().WatchSpills(true);
    }

    // The spills of the faces of these cards, laid out a screenful at a time.
    std::vector<ember::TextSpill> Faces(const std::vector<int>& ids) {
        std::vector<ember::TextSpill> found;
        constexpr int kPerScreen = 14;
        for (size_t first = 0; first < ids.size(); first += kPerScreen) {
            Clear();
            for (size_t i = first; i < ids.size() && i < first + kPerScreen; ++i) {
                const int k = int(i - first);
                CardData d;
                d.id = ids[i];
                d.pos = {-3.3f + (k % 7) * 1.1f, k < 7 ? 0.6f : -1.1f, 0};
                if (Card* c = CardLifeLogic::Ins->CreateTutorialCard({d}))
                    c->ShowCardUI();
            }
            Step(2);
            Collect(found, "Card");
        }
        return found;
    }

    // The spills of the card info panel showing each of these cards.
    std::vector<ember::TextSpill> InfoPanels(const std::vector<int>& ids) {
        std::vector<ember::TextSpill> found;
        for (int id : ids) {
            auto cfg = CfgMgr::Instance->cardCfgDic.Find(id);
            if (!cfg)
                continue;
            CardInfoPanel::Ins->Show(*cfg);
            Step(1);
            Collect(found, "CardInfoPanel");
        }
        CardInfoPanel::Ins->Hide();
        return found;
    }

    // The spills of the guided-task strip showing each task.
    std::vector<ember::TextSpill> TaskStrip() {
        std::vector<ember::TextSpill> found;
        for (const auto& [id, task] : CfgMgr::Instance->taskCfgDic) {
            TaskGuidePanel::Ins->root->SetActive(true);
            TaskGuidePanel::Ins->ShowTask(id);
            Collect(found, "TaskGuidePanel");
        }
        return found;
    }

    // The spills of the pinned recipe's line for every entry of the card tree.
    std::vector<ember::TextSpill> PinnedRecipes() {
        std::vector<ember::TextSpill> found;
        for (const auto& [id, entry] : CfgMgr::Instance->cardTreeCfgDic) {
            GameUIMgr::Ins->ShowCardTreeIdeaTips(entry.get());
            Collect(found, "ideaTipsRoot");
        }
        GameUIMgr::Ins->ShowCardTreeIdeaTips(nullptr);
        return found;
    }

    // The spills of every panel's title, each panel shown as it lies in the tree.
    std::vector<ember::TextSpill> Titles() {
        std::vector<ember::Text*> titles;
        FindTitles(engine_->world.Root(), titles);
        // The store, the achievements, the encyclopedia, the ideas and the notices.
        EXPECT_GE(titles.size(), 8u) << "the panels' titles are not where the sweep looks";
        std::vector<ember::Node*> woken;
        for (ember::Text* t : titles)
            for (ember::Node* n = t; n; n = n->Parent())
                if (!n->ActiveSelf()) {
                    n->SetActive(true);
                    woken.push_back(n);
                }
        std::vector<ember::TextSpill> found;
        Collect(found, "itle");
        for (ember::Node* n : woken)
            n->SetActive(false);
        return found;
    }

    // The spills of the HUD's plate, the year's end panels, the held card's
    // cannot-sell note, the guided-task strip and the panels' titles at every text size the
    // settings offer: a late year, counters of four figures and every task.
    std::vector<ember::TextSpill> Hud() {
        std::vector<ember::TextSpill> found;
        GameUIMgr& hud = *GameUIMgr::Ins;
        for (int percent : ViewSettings::kSizes) {
            ember::Text::screenScale = float(percent) / 100;
            for (int year : {9, 43, 100}) {
                hud.ShowYear(year);
                hud.foodAmountText->text = "1234/1234";
                hud.goldAmountText->text = "9999";
                hud.cardsAmountText->text = "1234/1234";
                Collect(found, "/bar/");
            }
            // The year's end in a late year: the meal, the coming year, game over.
            GameUIMgr::Ins->eatFoodPanel->Show(43);
            Collect(found, "EatFoodPanel");
            GameUIMgr::Ins->eatFoodPanel->Hide();
            GameUIMgr::Ins->gameOverPanel->Show(0, 43, nullptr);
            Collect(found, "GameOverPanel/root/plate/icon");
            Collect(found, "GameOverPanel/root/plate/contentText");
            GameUIMgr::Ins->gameOverPanel->Hide();
            // The note that a card cannot be sold, beside its name.
            CardInfoPanel::Ins->Show(*CfgMgr::Instance->cardCfgDic.Find(3));
            Collect(found, "cantSellTips");
            CardInfoPanel::Ins->Hide();
            TaskGuidePanel::Ins->root->SetActive(true);
            for (const auto& [id, task] : CfgMgr::Instance->taskCfgDic) {
                TaskGuidePanel::Ins->ShowTask(id);
                Collect(found, "TaskGuidePanel");
            }
            // Every panel's title, the store's, the break offer's and the advert's too.
            for (const ember::TextSpill& s : Titles())
                found.push_back(s);
        }
        ember::Text::screenScale = 1;
        return found;
    }

    // Every button of the screen's panels that, at the largest text size, passes
    // an edge of its screen or of a drawn box that held it at its own size (its
    // panel, its strip), named with the edge and by how many reference pixels.
    std::vector<std::string> ButtonsPastTheirEdges() {
        ember::Node* root = engine_->world.Root();
        ViewSettings::SetTextPercent(engine_->Store(), 100);
        ViewSettings::Apply(root);
        std::vector<Held> before;
        FindButtons(root, "", false, before);
        ViewSettings::SetTextPercent(engine_->Store(), 150);
        ViewSettings::Apply(root);
        std::vector<std::string> past;
        for (const Held& h : before) {
            const Edges now = EdgesOf(*h.button);
            for (size_t i = 0; i < h.holders.size(); ++i) {
                const Edges box = EdgesOf(*h.holders[i]);
                const float over[4] = {box.left - now.left, now.right - box.right,
                                       box.bottom - now.bottom, now.top - box.top};
                const char* names[4] = {"left", "right", "bottom", "top"};
                for (int e = 0; e < 4; ++e)
                    if (h.inside[i][e] && over[e] > 1)
                        past.push_back(h.path + " past the " + names[e] + " of " +
                                       h.holders[i]->Name() + " by " + std::to_string(over[e]));
            }
        }
        ViewSettings::SetTextPercent(engine_->Store(), 100);
        ViewSettings::Apply(root);
        return past;
    }

private:
    struct Edges {
        float left, right, bottom, top;
    };
    struct Held {
        const ember::RectNode* button;
        std::string path;
        std::vector<const ember::RectNode*> holders;  // drawn boxes above it, up to its screen
        std::vector<std::array<bool, 4>> inside;      // which of their edges it kept within
    };
    static Edges EdgesOf(const ember::RectNode& r) {
        ember::Vec3 c[4];
        r.WorldCorners(c);
        return {c[0].x, c[2].x, c[0].y, c[2].y};
    }
    static void FindButtons(ember::Node* n, const std::string& path, bool inList,
                            std::vector<Held>& out) {
        const std::string here = path + "/" + n->Name();
        if (dynamic_cast<ember::ScrollView*>(n))
            inList = true;
        if (auto* b = dynamic_cast<Button*>(n);
            b && !inList && !dynamic_cast<ScrollRowButton*>(n)) {
            Held h{b, here, {}, {}};
            const Edges me = EdgesOf(*b);
            for (ember::Node* a = n->Parent(); a; a = a->Parent()) {
                auto* canvas = dynamic_cast<ember::Canvas*>(a);
                auto* holder = dynamic_cast<ember::Graphic*>(a);
                if (canvas && canvas->mode != ember::CanvasMode::Screen)
                    break;
                if (!canvas && !holder)
                    continue;
                const Edges box = EdgesOf(*static_cast<ember::RectNode*>(a));
                h.holders.push_back(static_cast<ember::RectNode*>(a));
                h.inside.push_back({me.left >= box.left - 0.5f, me.right <= box.right + 0.5f,
                                    me.bottom >= box.bottom - 0.5f, me.top <= box.top + 0.5f});
                if (canvas) {
                    out.push_back(h);
                    break;
                }
            }
        }
        for (ember::Node* c : n->Children())
            FindButtons(c, here, inList, out);
    }
    static void FindTitles(ember::Node* n, std::vector<ember::Text*>& out) {
        if (auto* t = dynamic_cast<ember::Text*>(n);
            t && n->Name().find("itle") != std::string::npos)
            out.push_back(t);
        for (ember::Node* c : n->Children())
            FindTitles(c, out);
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i)
            game_->Frame(1.0f / 60);
    }
    void Clear() {
        while (!CardLifeLogic::Ins->cardsList.empty())
            CardLifeLogic::Ins->JustDestroyACard(CardLifeLogic::Ins->cardsList.back());
        Step(1);
    }
    // Draws one frame and keeps the spills of labels below a node named `under`.
    void Collect(std::vector<ember::TextSpill>& found, const std::string& under) {
        out_.Renderer().WatchSpills(true);
        out_.Draw(engine_->world, engine_->camera);
        for (const ember::TextSpill& s : out_.Renderer().Spills())
            if (s.path.find(under) != std::string::npos)
                found.push_back(s);
    }

    std::unique_ptr<ember::Engine> engine_;
    std::unique_ptr<Game> game_;
    ember::Offscreen out_{1280, 720, EMBER_DATA_DIR};
};

// One failure for each label that ran over its box, naming it and by how much.
void ExpectNoSpills(const std::string& language, const std::vector<ember::TextSpill>& spills) {
    for (const ember::TextSpill& p : spills)
        ADD_FAILURE() << "[" << language << "] " << p.path << " \"" << p.text
                      << "\" over its box by left " << p.left << ", right " << p.right << ", top "
                      << p.top << ", bottom " << p.bottom;
}

std::vector<int> EveryCard() {
    std::vector<int> ids;
    for (const auto& [id, cfg] : CfgMgr::Instance->cardCfgDic)
        ids.push_back(id);
    return ids;
}

// The labels that ran over before: the pedlar's cart and the long idea names, the
// wanderer and the great warding circle in Japanese, the longest descriptions.
TEST(TextFit, TheWorstCasesStayInTheirBoxes) {
    const std::vector<int> worst = {8, 10107, 10131, 1004, 6, 10101, 5003, 4014};
    for (const char* language : kLanguages) {
        TextFit fit(language);
        ExpectNoSpills(language, fit.Faces(worst));
        ExpectNoSpills(language, fit.InfoPanels(worst));
    }
}

TEST(TextFit, EveryCardInEveryLanguage) {
    for (const char* language : kLanguages) {
        TextFit fit(language);
        const std::vector<int> ids = EveryCard();
        ExpectNoSpills(language, fit.Faces(ids));
        ExpectNoSpills(language, fit.InfoPanels(ids));
        ExpectNoSpills(language, fit.Titles());
        ExpectNoSpills(language, fit.TaskStrip());
        ExpectNoSpills(language, fit.PinnedRecipes());
    }
}

TEST(TextFit, TheHudAtEveryTextSize) {
    for (const char* language : kLanguages) {
        TextFit fit(language);
        ExpectNoSpills(language, fit.Hud());
    }
}

// At the largest text size the buttons grow as far as their screen and their
// panels leave room: the task panel's corner button and the task strip's collect
// button kept within, in every language.
TEST(TextFit, TheLargestButtonsKeepToTheirScreenAndPanels) {
    for (const char* language : kLanguages) {
        TextFit fit(language);
        for (const std::string& past : fit.ButtonsPastTheirEdges())
            ADD_FAILURE() << "[" << language << "] " << past;
    }
}

}  // namespace
}  // namespace emberdeck::test
