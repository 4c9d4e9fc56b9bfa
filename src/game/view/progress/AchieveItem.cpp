// One row of the achievement panel (see AchieveItem.h).
#include "game/view/progress/AchieveItem.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/config/AchieveCfg.h"
#include "game/core/EventClass.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/PanelKit.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/ProgressWords.h"

namespace emberdeck {

namespace {
using ember::Color;
using ember::Vec2;

// Turns an achievement's two saved numbers into a row and lets a click collect its stars one at a
// time. Show reads L and M, has Compute turn them into a Look, stores a new L if the Look asks for
// it, and paints the widgets. Collect moves L up to the threshold just reached, adds to the star
// count, invokes the event and calls Show again, which may find the next star ready. Compute and
// HasStarReady work from their arguments alone, so the group's dot can use the same rule without a
// row.
constexpr Color kRowColor{0.97f, 0.93f, 0.84f, 1};
constexpr Color kRowReady{1.0f, 0.95f, 0.70f, 1};
constexpr Color kTextColors[2] = {PanelKit::kInk, Color{0.72f, 0.36f, 0.02f, 1}};  // 1, 2
constexpr float kOutlineAlpha = 0.16f;
constexpr Vec2 kTitlePos{-330, 28};
constexpr Vec2 kTitleSize{660, 50};
constexpr float kTitleFont = 34;
constexpr Vec2 kNamePos{-330, -26};
constexpr Vec2 kNameSize{660, 46};
constexpr float kNameFont = 27;
// Stars are centred at x 170, 240 and 310, between the text, which ends at 0, and the bar, which
// begins at 400.
constexpr float kStarX = 170, kStarStep = 70;
constexpr Vec2 kStarSize{64, 64};
constexpr float kStarFont = 46;
constexpr Color kStarEmpty{1, 1, 1, 0.22f};
constexpr Vec2 kBarPos{530, 14};
constexpr Vec2 kBarSize{260, 24};
constexpr Vec2 kNumberPos{530, -26};
constexpr Vec2 kNumberSize{260, 40};
constexpr float kNumberFont = 28;
constexpr const char* kStarCollected = "⭐";
constexpr const char* kStarLit = "🌟";
constexpr float kClickSlop = 16;  // reference pixels a press may move and still click

// Replaces each {0} with the value: "Earn {0}" and 50 give "Earn 50". The search goes on after the
// mark in the source name, so inserted digits are not scanned.
std::string NameWith(const std::string& name, int value) {
    std::string out;
    const std::string mark = "{0}", v = std::to_string(value);
    size_t from = 0;
    for (size_t at; (at = name.find(mark, from)) != std::string::npos; from = at + mark.size())
        out += name.substr(from, at - from) + v;
    return out + name.substr(from);
}

// Compute relies on this order: the first threshold above L is the next goal only if they ascend.
bool ValidThresholds(const std::vector<int>& v) {
    return v.size() == 3 && v[0] < v[1] && v[1] < v[2];
}
}  // namespace

// Take V = 10, 50, 100. L 10 and M 30 show 30/50 with a fill of 0.6 and store 30; L 10 and M 60
// show 50/50, clickable, with collectValue 50 and L left alone until the click.
AchieveItem::Look AchieveItem::Compute(int L, int M, const std::vector<int>& V) {
    Look look;
    if (!ValidThresholds(V))
        return look;
    // A save whose acknowledged value passed its best (damaged or edited) keeps
    // its stars: the best is read as at least what was acknowledged, so no star
    // is offered twice.
    if (M < L)
        M = L;
    int T = 0;
    bool haveT = false;
    for (int k = 0; k < 3; ++k) {
        if (V[k] <= L) {
            look.stars[k] = Look::Collected;
            continue;
        }
        T = V[k];
        haveT = true;
        look.shown = L;
        look.target = T;
        look.fill = static_cast<float>(L) / static_cast<float>(T);
        look.nameValue = T;
        break;
    }
    auto finished = [&] {
        look.shown = look.target = look.nameValue = V[2];
        look.fill = 1;
        look.clickable = false;
        look.lit = false;
    };
    if (L < M) {
        const int N = haveT ? T : L;  // the first threshold above L
        // No threshold lies above L, so T was never set and all three stars are collected; storing
        // M only brings L up to the best.
        if (N == L) {
            look.storeL = M;
            finished();
            look.stars = {Look::Collected, Look::Collected, Look::Collected};
            return look;
        }
        if (M >= N) {
            look.shown = look.target = N;
            look.fill = 1;
            look.clickable = true;
            look.lit = true;
            // storeL stays -1 here: storing M now would pass the threshold and lose the star.
            // collectValue is this threshold, not M, so with L 0 and M 60 the stars at 10 and 50
            // take a click each.
            look.collectValue = N;
            for (int& s : look.stars)
                s = s == Look::Collected ? Look::Lit : Look::Empty;
            return look;
        }
        // M is still below the next threshold, so L can move up to it without skipping a star.
        look.storeL = M;
        look.shown = M;
        look.target = T;
        look.fill = static_cast<float>(M) / static_cast<float>(T);
        look.nameValue = T;
        return look;
    }
    look.storeL = M;
    if (M >= V[2])
        finished();
    return look;
}

bool AchieveItem::HasStarReady(int L, int M, const std::vector<int>& V) {
    if (!ValidThresholds(V) || L >= M || L >= V[2])
        return false;
    // Only the next threshold counts: with 10, 50, 100, L 10 and M 40 stop at 50 and give false.
    for (int v : V)
        if (v > L)
            return M >= v;
    return false;
}

AchieveItem::AchieveItem() : ember::Image("AchieveItem") {
    SetSize({kWidth, kHeight});
    color = kRowColor;
    cornerRadius = 18;
    outlineColor = PanelKit::kPlateEdge;
    outlineWidth = 3;
    titleText = PanelKit::Label(this, "titleText", kTitlePos, kTitleSize, kTitleFont);
    titleText->bold = true;
    titleText->wrap = false;
    nameText = PanelKit::Label(this, "nameText", kNamePos, kNameSize, kNameFont);
    nameText->wrap = false;
    for (int k = 0; k < 3; ++k)
        starImgs[k] =
            PanelKit::Label(this, "star" + std::to_string(k), {kStarX + kStarStep * float(k), 0},
                            kStarSize, kStarFont, kStarEmpty, kStarCollected);
    PanelKit::Img(this, "progressBack", kBarPos, kBarSize, Color{0.08f, 0.06f, 0.04f, 1},
                  kBarSize.y / 2);
    progressImg = PanelKit::Img(this, "progressImg", kBarPos, kBarSize,
                                Color{0.95f, 0.74f, 0.28f, 1}, kBarSize.y / 2);
    progressImg->fillMethod = ember::FillMethod::Horizontal;
    progressText = PanelKit::Label(this, "progressText", kNumberPos, kNumberSize, kNumberFont);
    progressText->bold = true;
    progressText->wrap = false;
}

void AchieveItem::Show(std::shared_ptr<const AchieveCfg> achieve) {
    cfg = std::move(achieve);
    // Cleared before the checks, so a row that returns early cannot be collected with the values
    // of the achievement shown before.
    isCanClick = false;
    collectValue = 0;
    if (!cfg || !LocalDataMgr::Ins)
        return;
    const bool rtl = ProgressRightToLeft();
    for (ember::Text* t : {titleText, nameText}) {
        t->align = rtl ? ember::TextAlign::Right : ember::TextAlign::Left;
    }
    titleText->text = cfg->Title;
    LD_Achieve& data = LocalDataMgr::Ins->achieveData;
    const int L = data.GetLastGotFinishAmount(cfg->id);
    const int M = data.GetAchieveMaxFinishAmount(cfg->id);
    if (!ValidThresholds(cfg->AchieveValueList)) {
        ember::Log::Error("异常：achievement " + std::to_string(cfg->id) +
                          " needs three ascending thresholds");
        nameText->text = NameWith(cfg->Name, 0);
        progressText->text = "-";
        progressImg->fillAmount = 0;
        color = kRowColor;
        return;
    }
    const Look look = Compute(L, M, cfg->AchieveValueList);
    if (look.storeL >= 0 && look.storeL != L)
        data.SetLastGotFinishAmount(cfg->id, look.storeL);
    isCanClick = look.clickable;
    collectValue = look.collectValue;
    nameText->text = NameWith(cfg->Name, look.nameValue);
    progressText->text = std::to_string(look.shown) + "/" + std::to_string(look.target);
    progressImg->fillAmount = look.fill;
    const Color c = kTextColors[look.lit ? 1 : 0];
    for (ember::Text* t : {titleText, nameText}) {
        t->color = c;
        t->outlineColor = {c.r, c.g, c.b, kOutlineAlpha};
        t->outlineWidth = 2;
    }
    color = look.clickable ? kRowReady : kRowColor;
    for (int k = 0; k < 3; ++k) {
        ember::Text* star = starImgs[k];
        star->text = look.stars[k] == Look::Lit ? kStarLit : kStarCollected;
        star->color = look.stars[k] == Look::Empty ? kStarEmpty : Color::White();
    }
}

void AchieveItem::Collect() {
    if (!isCanClick || !cfg || !LocalDataMgr::Ins)
        return;
    LD_Achieve& data = LocalDataMgr::Ins->achieveData;
    // Stored before the event, because the group buttons' handler reads L again to set their dots;
    // the other way round they would still see the star as ready.
    data.SetLastGotFinishAmount(cfg->id, collectValue);
    data.AddFinishStarAmount();
    EventClass::OnGotAchieveStar.Invoke();
    Show(cfg);
}

void AchieveItem::OnPointerDown(const ember::PointerEvent&) {
    dragged_ = 0;
}

void AchieveItem::OnDrag(const ember::PointerEvent& e) {
    // Adds up the path, not the distance from the start: 10 units right and 10 back make 20, above
    // kClickSlop, and the release is no click.
    dragged_ += std::fabs(e.referenceDelta.x) + std::fabs(e.referenceDelta.y);
    // The row receives the drag itself and hands it on to the nearest enclosing ScrollView; with
    // none, the drag only counts against the click.
    for (ember::Node* n = Parent(); n; n = n->Parent())
        if (auto* list = dynamic_cast<ember::ScrollView*>(n)) {
            list->OnDrag(e);
            return;
        }
}

void AchieveItem::OnPointerClick(const ember::PointerEvent&) {
    if (!isCanClick || dragged_ > kClickSlop)
        return;
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->Play(AudioIndex::ButtonClick);
    Collect();
}

}  // namespace emberdeck
