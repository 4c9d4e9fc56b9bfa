// What the window shows after a resize (see FitCheck.h).
#include "app/FitCheck.h"

#include "engine/log/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectNode.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/start/LoginPanel.h"

namespace emberdeck {

namespace {

constexpr float kSlack = 1;  // pixels: an edge that rounds onto the border is inside

// The slack widens the view on all four sides: with pixelWidth 1280, an x from -1 to 1281 passes
// and 1281.5 fails.
bool Inside(const ember::Camera& cam, ember::Vec2 s) {
    return s.x >= -kSlack && s.y >= -kSlack && s.x <= cam.pixelWidth + kSlack &&
           s.y <= cam.pixelHeight + kSlack;
}

// A rectangle of a screen canvas (reference pixels) or of the table (world units).
bool RectInside(const ember::Camera& cam, const ember::RectNode* r, bool world) {
    // Testing the four corners is enough: the widened view is a convex rectangle, so when they all
    // lie in it, so does everything between them. One corner outside fails the whole rectangle.
    ember::Vec3 c[4];
    r->WorldCorners(c);
    for (const ember::Vec3& p : c) {
        const ember::Vec2 s = world ? cam.WorldToScreen(p) : cam.ReferenceToScreen({p.x, p.y});
        if (!Inside(cam, s))
            return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> OutsideTheView(const ember::Camera& cam) {
    std::vector<std::string> out;
    // Null and inactive rectangles are skipped, not reported, so callers can pass pointers
    // untested. The world flag must match the canvas the rectangle lives on, as it picks the
    // projection.
    auto check = [&](const ember::RectNode* r, bool world, const std::string& name) {
        if (r && r->ActiveInHierarchy() && !RectInside(cam, r, world))
            out.push_back(name);
    };
    if (LoginPanel* login = LoginPanel::Ins; login && login->ActiveInHierarchy()) {
        // The name is built before check can test the pointer, hence the "?" for a null button.
        for (Button* b : {login->newBtn, login->lastBtn, login->tutorialBtn, login->achieveBtn,
                          login->baiKeBtn, login->shopBtn, login->paiHangBtn})
            check(b, false, "LoginPanel." + (b ? b->Name() : std::string("?")));
        // The cast gives null for a node that is not a RectNode, and check then passes over it.
        check(dynamic_cast<ember::RectNode*>(login->stoneGroup), false, "LoginPanel.stoneGroup");
    }
    if (GameUIMgr* hud = GameUIMgr::Ins; hud && hud->ActiveInHierarchy()) {
        check(dynamic_cast<ember::RectNode*>(hud->FindChild("bar")), false, "GameUIMgr.bar");
        check(hud->leftArrowTrans, false, "GameUIMgr.leftArrowTrans");
        // The sell button and the card bag items are measured in table units, unlike the bar and
        // the arrow above.
        check(hud->sellBtn, true, "GameUIMgr.sellBtn");
        for (size_t i = 0; i < hud->cardBagItems.size(); ++i)
            check(hud->cardBagItems[i], true, "GameUIMgr.cardBagItems[" + std::to_string(i) + "]");
    }
    if (CardLifeLogic* life = CardLifeLogic::Ins) {
        // A card's middle stays in view (a card at the bottom edge may hang over it).
        for (Card* card : life->cardsList)
            if (card && card->ActiveInHierarchy() &&
                !Inside(cam, cam.WorldToScreen(card->Position())))
                out.push_back("card " + std::to_string(card->Id()));
    }
    // Empty means that nothing active was found outside, which is also the result when neither
    // panel nor any card exists.
    return out;
}

void LogFitCheck(const ember::Camera& cam) {
    const std::string size = std::to_string(cam.pixelWidth) + "x" + std::to_string(cam.pixelHeight);
    const std::vector<std::string> outside = OutsideTheView(cam);
    if (outside.empty()) {
        ember::Log::Info("fit check " + size + ": everything inside the view");
        return;
    }
    // Names are joined in the order found, for example "GameUIMgr.bar, card 1000".
    std::string names;
    for (const std::string& n : outside)
        names += (names.empty() ? "" : ", ") + n;
    ember::Log::Error("fit check " + size + ": outside the view: " + names);
}

}  // namespace emberdeck
