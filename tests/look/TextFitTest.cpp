// Text that fits: every card face, every card info panel, every panel's title, the
// guided-task strip with every task and the pinned recipe of every idea, drawn in
// each of the six languages: no letter may land outside the box of its label. A
// small set of the worst cases runs first; the whole sweep covers every card, task,
// recipe and panel.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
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
    // cannot-sell note and the guided-task strip at every text size the settings
    // offer: a late year, counters of four figures and every task.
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
        }
        ember::Text::screenScale = 1;
        return found;
    }

private:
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

}  // namespace
}  // namespace emberdeck::test
