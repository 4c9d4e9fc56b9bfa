// A label bound to an interface word (see UIWordItem.h).
#include "game/kit/UIWordItem.h"

#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"

namespace emberdeck {

// Shows a table word and reads it again whenever OnFinishLoadCfgs fires. The handler captures
// this, so Leave must remove it before the object goes; both OnDestroy and the destructor call it.
UIWordItem::UIWordItem(int id, std::string name) : ember::Text(std::move(name)), wordId(id) {
    subscription_ = EventClass::OnFinishLoadCfgs.Add([this] { Refresh(); });
    Refresh();
}

UIWordItem::~UIWordItem() {
    Leave();
}

void UIWordItem::OnDestroy() {
    Leave();
}

void UIWordItem::Leave() {
    if (subscription_)
        EventClass::OnFinishLoadCfgs.Remove(subscription_);
    // Zero means not subscribed, which makes a second Leave harmless.
    subscription_ = 0;
}

void UIWordItem::Refresh() {
    auto word =
        CfgMgr::Instance ? CfgMgr::Instance->Get<UIWordCfg>(CfgType::UIWord, wordId) : nullptr;
    if (!word) {
        ember::Log::ErrorOnce("the interface text " + std::to_string(wordId) + " is missing");
        // Keeps the previous word from staying on screen.
        text.clear();
        return;
    }
    text = word->Word;
}

}  // namespace emberdeck
