// The refresh button of a bought bag (see RefreshCardsPanel.h).
#include "game/view/economy/RefreshCardsPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/kit/EffectMgr.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/platform/GameSdkPanel.h"

namespace emberdeck {

namespace {
// Show places the button and remembers the bag id and the cards. A click hides the button and
// hands the ad panel a callback, which leads to DoRefresh: it destroys the cards still there and
// has the factory make the same bag again. Meanwhile Update polls the input and withdraws the
// button on a press elsewhere. Hide leaves the id and cards in place, because DoRefresh reads them
// after the button has gone.
constexpr ember::Vec2 kSize{170, 170};  // card pixels
constexpr ember::Color kFace{0.35f, 0.62f, 0.85f, 1};
constexpr float kFont = 90;
}  // namespace

// The button tells its panel that the press was its own.
class RefreshButton : public Button {
public:
    explicit RefreshButton(RefreshCardsPanel* panel) : Button("btnTrans"), panel_(panel) {}
    void OnPointerDown(const ember::PointerEvent&) override { panel_->pressOnButton_ = true; }

private:
    RefreshCardsPanel* panel_;
};

RefreshCardsPanel::RefreshCardsPanel()
    : ember::Canvas("RefreshCardsPanel", ember::CanvasMode::World) {
    WantsUpdate();
    sortOrder = 15;
    sortByDepth = false;
    SetLocalScale({GameConst::uiRootScale, GameConst::uiRootScale, 1});
    btnTrans = AddChild<RefreshButton>(this);
    btnTrans->SetSize(kSize);
    btnTrans->color = kFace;
    // Half the side, 85 of 170, rounds the square into a circle.
    btnTrans->cornerRadius = kSize.x / 2;
    btnTrans->outlineColor = PanelKit::kPlateEdge;
    btnTrans->outlineWidth = 6;
    btnTrans->onClick = [this] { OnClickBtn(); };
    PanelKit::Label(btnTrans, "Label", {0, 0}, kSize, kFont, ember::Color::White(), "🔄");
    btnTrans->SetActive(false);
}

void RefreshCardsPanel::Show(ember::Vec3 pos, int bagId, const std::vector<Card*>& cards) {
    btnTrans->SetActive(true);
    cardBagId = bagId;
    cardsList.assign(cards.begin(), cards.end());
    btnTrans->SetPosition({pos.x, pos.y, 0});
    seenPresses_ = ember::Engine::Ins->input.Presses();
    pressOnButton_ = false;
    shownAt_ = ember::Engine::Ins->clock.RealTime();
}

void RefreshCardsPanel::Hide() {
    btnTrans->SetActive(false);
}

bool RefreshCardsPanel::IsShowing() const {
    return btnTrans->ActiveSelf();
}

bool RefreshCardsPanel::Armed() const {
    return ember::Engine::Ins->clock.RealTime() - shownAt_ >= kArmSeconds;
}

void RefreshCardsPanel::Update() {
    // A new press anywhere but on the button takes the offer away, even one
    // released within the same frame.
    const uint64_t presses = ember::Engine::Ins->input.Presses();
    if (presses == seenPresses_)
        return;
    seenPresses_ = presses;
    if (IsShowing() && !pressOnButton_)
        Hide();
    pressOnButton_ = false;
}

void RefreshCardsPanel::OnClickBtn() {
    // A tap that comes at once was meant for the bag that lay here.
    if (!Armed())
        return;
    Hide();
    if (!GameSdkPanel::Ins)
        return;
    ember::Ref<ember::Node> self(this);
    GameSdkPanel::Ins->Show(ADType::RefreshCard, [self] {
        if (auto* panel = dynamic_cast<RefreshCardsPanel*>(self.Get()))
            panel->DoRefresh();
    });
}

void RefreshCardsPanel::DoRefresh() {
    for (auto& ref : cardsList) {
        // Cards sold, eaten or worked away since are skipped.
        Card* card = ref.Get();
        if (!card)
            continue;
        if (EffectMgr::Ins)
            EffectMgr::Ins->ShowSmokeEffect(card->Position(), false);
        if (CardLifeLogic::Ins)
            CardLifeLogic::Ins->DestroyACardSelf(card);
    }
    // Emptied once handled, so another run does not go over the same cards.
    cardsList.clear();
    // Without a lookup function or a matching bag button there is no config to deal from, and no
    // new bag is made.
    CardBagItem* item = bagButton ? bagButton(cardBagId) : nullptr;
    if (!item || !CardFactoryLogic::Ins)
        return;
    CardFactoryLogic::Ins->New(cardBagId, item, item->cardBagCfg, false);
}

}  // namespace emberdeck
