// The network notice (see NetworkTipsPanel.h).
#include "game/view/platform/NetworkTipsPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/view/platform/PlatformUi.h"

namespace emberdeck {

// Measures how long the device has been without internet and raises a blocking notice when it
// lasts too long. Update adds up real frame time while the network is unreachable and starts over
// at the first frame that reaches it. Once the limit is passed, isShowBox stops the measuring for
// good, and the only thing left to do is press the button, which hands over to quitGame.
NetworkTipsPanel* NetworkTipsPanel::Ins = nullptr;

namespace {

namespace Words {
constexpr int NoNetwork = 143;
constexpr int Quit = 144;
}  // namespace Words

constexpr ember::Color kShade{0, 0, 0, 0.7f};
constexpr ember::Vec2 kPlateSize{860, 420};
constexpr ember::Vec2 kTextPos{0, 60};
constexpr ember::Vec2 kTextSize{780, 150};
constexpr float kTextFont = 40;
constexpr ember::Vec2 kOkPos{0, -120};
constexpr ember::Vec2 kOkSize{320, 110};
constexpr float kOkFont = 40;

}  // namespace

NetworkTipsPanel::NetworkTipsPanel()
    : ember::Canvas("NetworkTipsPanel", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = PlatformUi::kNetworkOrder;
    WantsUpdate();
    root = PlatformUi::ShadedRoot(this, kShade);
    auto* plate = PanelKit::Plate(root, "plate", {0, 0}, kPlateSize);
    PanelKit::Word(plate, "text", Words::NoNetwork, kTextPos, kTextSize, kTextFont)->wrap = true;
    okBtn = PlatformUi::AnimatedWordButton(plate, "okBtn", kOkPos, kOkSize, PanelKit::kButton,
                                           Words::Quit, kOkFont, [this] { OnClickOkBtn(); });
}

NetworkTipsPanel::~NetworkTipsPanel() {
    if (Ins == this)
        Ins = nullptr;
}

void NetworkTipsPanel::Update() {
    auto* engine = ember::Engine::Ins;
    // Nothing in this class resets isShowBox, so a network that returns after the notice is up
    // does not take it down.
    if (isShowBox || !engine)
        return;
    if (engine->InternetReachability() == ember::Reachability::NotReachable) {
        ember::Log::Info("当前网络不可用");
        // Real time: the network stays away as long at double speed or paused.
        noNetWorkTime += engine->clock.UnscaledDeltaTime();
        ember::Log::Info(std::to_string(noNetWorkTime) + "====noNetWorkTime===");
    } else {
        // Only an unbroken outage counts: nine seconds offline, one frame online and five more
        // offline leave the sum at five.
        noNetWorkTime = 0;
        return;
    }
    // The comparison is strict, so a sum of exactly 10 waits for one more frame.
    if (noNetWorkTime > kMaxNoNetworkSeconds) {
        isShowBox = true;
        root->SetActive(true);
    }
}

void NetworkTipsPanel::OnClickOkBtn() {
    // Without a quitGame filled in, the press does nothing and the notice stays.
    if (quitGame)
        quitGame();
}

}  // namespace emberdeck
