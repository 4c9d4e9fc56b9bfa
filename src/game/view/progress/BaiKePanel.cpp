// The card encyclopedia (see BaiKePanel.h).
#include "game/view/progress/BaiKePanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/kit/CardPicture.h"
#include "game/kit/DragScrollView.h"
#include "game/kit/PanelKit.h"
#include "game/kit/ScrollBar.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"
#include "game/view/progress/BaiKeCard.h"
#include "game/view/progress/CardBookItem.h"
#include "game/view/progress/SmallItem.h"

namespace emberdeck {

// Set by the constructor and cleared by the destructor, so it is null while no panel exists.
BaiKePanel* BaiKePanel::Ins = nullptr;

namespace {
using ember::Color;
using ember::Vec2;

namespace Words {
constexpr int FoundCount = 8;
constexpr int Return = 12;
constexpr int Title = 15;
}  // namespace Words
// Must match the sample count inside the word text character for character, since RefreshTotal
// searches for it and puts the real count in its place.
constexpr const char* kFoundPlaceholder = "100/223";

// Layout in reference pixels from the screen's centre.
constexpr Vec2 kTitlePos{0, 470};
constexpr Vec2 kTitleSize{900, 80};
constexpr float kTitleFont = 60;
constexpr Vec2 kTotalPos{0, 398};
constexpr Vec2 kTotalSize{900, 50};
constexpr float kTotalFont = 34;
constexpr Vec2 kReturnPos{-790, 470};
constexpr Vec2 kReturnSize{240, 84};
constexpr Vec2 kListPos{-500, -70};
constexpr Vec2 kListSize{660, 820};
constexpr float kRowGap = 8;
constexpr Vec2 kCardViewPos{400, -60};
constexpr Vec2 kDecorationPos{220, -40};  // the open book, the large card on its right page
constexpr Vec2 kBookSize{760, 640};
constexpr Vec2 kPageSize{356, 600};
constexpr float kSpine = 14;
constexpr int kRuledLines = 7;
constexpr Color kCover{0.36f, 0.2f, 0.12f, 1};
constexpr Color kCoverEdge{0.22f, 0.12f, 0.07f, 1};
constexpr Color kPageEdge{0.78f, 0.68f, 0.52f, 1};
constexpr Color kBack{0.14f, 0.11f, 0.09f, 1};
constexpr Color kTitleColor{0.96f, 0.66f, 0.3f, 1};
}  // namespace

BaiKePanel::BaiKePanel() : ember::Canvas("BaiKePanel", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = 20;  // over the start screen
    auto* bg = AddChild<ember::Image>("Bg");
    bg->SetSize({kReferenceWidth, kReferenceHeight});
    bg->color = kBack;
    if (UIFixMgr::Ins)
        UIFixMgr::Ins->AddBigBg(bg);
    // An open book: a leather cover, two parchment pages about a spine, ruled lines on
    // the left page under the game's mark; the card picked lies on the right page.
    decoration = PanelKit::Img(this, "decoration", kDecorationPos, kBookSize, kCover, 26);
    decoration->outlineColor = kCoverEdge;
    decoration->outlineWidth = 6;
    // Each page's centre lies 356 / 2 + 14 / 2 = 185 from the book's, so its inner edge is at 7
    // and meets the spine's edge. The outer edge at 363 leaves 17 of the 760 wide cover showing.
    for (float side : {-1.0f, 1.0f}) {
        auto* page = PanelKit::Img(decoration, side < 0 ? "leftPage" : "rightPage",
                                   {side * (kPageSize.x / 2 + kSpine / 2), 0}, kPageSize,
                                   PanelKit::kPlate, 10);
        page->outlineColor = kPageEdge;
        page->outlineWidth = 2;
    }
    PanelKit::Img(decoration, "spine", {0, 0}, {kSpine, kPageSize.y}, kCoverEdge);
    const float leftX = -(kPageSize.x / 2 + kSpine / 2);
    // The mark's centre is at 300 - 130 = 170, so it covers 95 to 245 and stays above the first
    // ruled line at -20.
    PanelKit::Img(decoration, "mark", {leftX, kPageSize.y / 2 - 130}, {150, 150},
                  ember::Color::White())
        ->sprite = CardPicture::TitlePath();
    // Lines run from -20 down in steps of 34; the seventh is at -224, still above the page's foot
    // at -300.
    for (int line = 0; line < kRuledLines; ++line)
        PanelKit::Img(decoration, "line", {leftX, -20 - float(line) * 34}, {kPageSize.x - 70, 3},
                      kPageEdge);

    PanelKit::Word(this, "Title", Words::Title, kTitlePos, kTitleSize, kTitleFont, kTitleColor)
        ->bold = true;
    totalText = PanelKit::Label(this, "totalText", kTotalPos, kTotalSize, kTotalFont,
                                Color{0.97f, 0.93f, 0.84f, 1});
    totalText->wrap = false;

    // The button's own label is empty because the word node added to it below carries the text.
    returnBtn = PanelKit::Btn(this, "returnBtn", kReturnPos, kReturnSize, PanelKit::kButton, "", 34,
                              [this] { OnClickReturnBtn(); });
    PanelKit::Word(returnBtn, "Text", Words::Return, {0, 0}, kReturnSize, 34);

    scrollView = AddChild<DragScrollView>("scrollView");
    scrollView->SetSize(kListSize);
    scrollView->SetLocalPosition({kListPos.x, kListPos.y, 0});
    scrollView->color = Color{0, 0, 0, 0.2f};
    scrollView->Content()->SetSize(kListSize);
    // The list runs far below the panel's foot: the bar says so and where one is.
    ScrollBar::Attach(scrollView);

    baiKeCard = AddChild<BaiKeCard>();
    baiKeCard->SetLocalPosition({kCardViewPos.x, kCardViewPos.y, 0});
    baiKeCard->SetActive(false);

    // The subscription lasts as long as the panel, not just while it is open, so a card found with
    // the panel closed still updates the rows of the last Show. The handler captures this and must
    // be removed before the panel goes.
    newCardSub_ = EventClass::OnGotNewCard.Add([this](int id) { OnGotNewCard(id); });
    SetActive(false);
}

// Runs the same cleanup as OnDestroy, in case that was not called earlier. Ins is cleared only if
// it still points here, so a newer panel's pointer survives.
BaiKePanel::~BaiKePanel() {
    OnDestroy();
    if (Ins == this)
        Ins = nullptr;
}

void BaiKePanel::OnDestroy() {
    if (newCardSub_)
        EventClass::OnGotNewCard.Remove(newCardSub_);
    // Zero means no subscription, which makes a second call do nothing.
    newCardSub_ = 0;
}

// Rebuilds every category row rather than updating the old ones: old rows are destroyed and the
// counts zeroed, then each new row counts itself and adds to the totals. Layout and the total line
// come last because they need all the rows.
void BaiKePanel::Show(std::function<void()> back) {
    back_ = std::move(back);
    SetActive(true);
    ember::World* world = GetWorld();
    for (CardBookItem* row : groupItemlist)
        if (world)
            world->Destroy(row);
    // The list must be emptied along with the destroyed rows, or LayOutRows and CardRows would
    // reach dead nodes.
    groupItemlist.clear();
    allFindAmount = allTotalAmount = 0;
    baiKeCard->SetActive(false);
    CfgMgr* cfg = CfgMgr::Instance;
    // Without a config the count is 0, so no row is made and the total reads 0/0.
    const int classes = cfg ? int(cfg->cardClassCfgDic.size()) : 0;
    for (int id = 1; id <= classes; ++id) {
        auto cls = cfg->cardClassCfgDic.Find(id);
        if (!cls) {
            // The categories are read by number: a gap hides the ones after it from
            // nobody, but this one has no name to show.
            ember::Log::Error("异常：the card classes must be numbered 1 to " +
                              std::to_string(classes) + "; " + std::to_string(id) + " is missing");
            continue;
        }
        auto* row = scrollView->Content()->AddChild<CardBookItem>(cls);
        row->SetLocalScale({kRowScale, kRowScale, 1});
        row->onPickCard = [this](SmallItem* card) { OnClickSmallItem(card); };
        // A row that opens or closes changes its height, so all rows have to be stacked again.
        row->onResized = [this] { LayOutRows(); };
        // Init does the row's counting, so it has to come before the amounts are read below.
        row->Init();
        allTotalAmount += row->totalAmount;
        allFindAmount += row->findAmount;
        groupItemlist.push_back(row);
    }
    LayOutRows();
    RefreshTotal();
}

// Puts the count in place of the sample inside the word: with 12 of 223 seen, "100/223" becomes
// "12/223" and the text around it stays. A word without the sample is shown unchanged.
void BaiKePanel::RefreshTotal() {
    std::string word = CommonFunc::UIWord(Words::FoundCount);
    const std::string count = std::to_string(allFindAmount) + "/" + std::to_string(allTotalAmount);
    const size_t at = word.find(kFoundPlaceholder);
    if (at != std::string::npos)
        word.replace(at, std::string(kFoundPlaceholder).size(), count);
    totalText->text = word;
}

// Places each row by the scaled heights of those above it. A closed row takes 40 * 1.3 + 8 = 60,
// so three closed rows stand at 0, -60 and -120. The rows are 476.2 * 1.3 = 619 wide, which leaves
// a margin of about 20 on either side of the 660 list.
void BaiKePanel::LayOutRows() {
    float y = 0;
    const float x = (kListSize.x - CardBookItem::kWidth * kRowScale) / 2;
    for (CardBookItem* row : groupItemlist) {
        row->SetLocalPosition({x, -y, 0});
        y += row->Height() * kRowScale + kRowGap;
    }
    // The content is at least as tall as the list, even with few rows or none.
    scrollView->Content()->SetSize({kListSize.x, std::max(kListSize.y, y)});
    // Needed after the resize: closing a long category shortens the content, and the old scroll
    // position could lie beyond its new end.
    scrollView->ClampContent();
}

std::vector<SmallItem*> BaiKePanel::CardRows() const {
    std::vector<SmallItem*> out;
    for (CardBookItem* row : groupItemlist)
        out.insert(out.end(), row->cardItemList.begin(), row->cardItemList.end());
    return out;
}

void BaiKePanel::OnClickReturnBtn() {
    SetActive(false);
    // The way back is taken out before it runs, so it runs once per Show, and a callback that sets
    // a new one does not have it wiped afterwards.
    if (auto back = std::exchange(back_, nullptr))
        back();
    baiKeCard->SetActive(false);
}

void BaiKePanel::TouchItem(const CardCfg* cardCfg) {
    baiKeCard->SetActive(true);
    baiKeCard->Show(cardCfg);
}

// Clears the highlight on all listed cards first, so at most one stays lit. A null item just
// clears them and leaves the large card as it was.
void BaiKePanel::OnClickSmallItem(SmallItem* item) {
    for (SmallItem* row : CardRows())
        row->SetHighlight(false);
    if (!item)
        return;
    item->SetHighlight(true);
    // An unseen card is passed on as null, so the large view gets nothing of it to show.
    TouchItem(item->isFind ? item->cardCfg.get() : nullptr);
}

// Adds one to the total and to the card's category without recounting. There is no check for
// repeats here, so the event must come once per newly seen card. An unknown id is ignored, as is
// any card before the first Show, when there are no rows.
void BaiKePanel::OnGotNewCard(int cardId) {
    // The seen count counts the cards the total counts: a card no category lists
    // (the gold coin) would make it read more than the total.
    auto card = CfgMgr::Instance ? CfgMgr::Instance->cardCfgDic.Find(cardId) : nullptr;
    if (!card)
        return;
    // The total goes up only once a row with the card's class is found, which keeps the sum in
    // step with the rows' own counts.
    for (CardBookItem* row : groupItemlist)
        if (row->cardClassCfg && row->cardClassCfg->id == card->Class) {
            ++allFindAmount;
            RefreshTotal();
            row->AddFind();
            return;
        }
}

}  // namespace emberdeck
