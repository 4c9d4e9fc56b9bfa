// Text that fits: every card face and every card info panel drawn in each of the
// six languages, and no letter may land outside the box of its label. A small set
// of the worst cases runs first; the whole sweep covers every card.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/progress/CardInfoPanel.h"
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

private:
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
    }
}

}  // namespace
}  // namespace emberdeck::test
