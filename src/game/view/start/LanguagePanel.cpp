// The language choice (see LanguagePanel.h).
#include "game/view/start/LanguagePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIContext.h"
#include "game/kit/UIListener.h"

namespace emberdeck {

namespace {

// The language names come from the word table (each written in its own language).
constexpr int kFirstLanguageWord = 30;

constexpr ember::Vec2 kBox{280, 84};
constexpr ember::Vec2 kEntry{280, 68};
constexpr float kEntryStep = 74;
// The list: two columns of three under the box, centred on listCentreX.
constexpr int kRows = 3;
constexpr float kColumnStep = 296;
constexpr float kFont = 36;
constexpr ember::Color kListColor{0.99f, 0.96f, 0.88f, 1};
constexpr ember::Color kListPlate{0.85f, 0.76f, 0.60f, 1};

ember::Text* Label(ember::Node* parent, const char* name, ember::Vec2 size) {
    auto* t = parent->AddChild<ember::Text>(name);
    t->SetSize({size.x - 16, size.y});
    t->fontSize = kFont;
    t->color = PanelKit::kInk;
    t->wrap = false;
    return t;
}

}  // namespace

LanguagePanel::LanguagePanel(float listCentreX) : ember::RectNode("LanguagePanel") {
    SetSize(kBox);
    curLanClickRegion = AddChild<ember::Image>("curLanClickRegion");
    curLanClickRegion->SetSize(kBox);
    curLanClickRegion->color = PanelKit::kButton;
    curLanClickRegion->cornerRadius = 18;
    curLanClickRegion->outlineColor = PanelKit::kPlateEdge;
    curLanClickRegion->outlineWidth = 3;
    currentLanText = Label(curLanClickRegion, "currentLanText", kBox);
    UIListener::Get(curLanClickRegion)->onClickNoAni = [this](ember::Node*) { ToggleList(); };

    // The list opens below the box and is drawn over what lies there.
    downRoot = AddChild<ember::RectNode>("downRoot");
    // One backing plate under the entries, so nothing below shows between them.
    auto* listBg = downRoot->AddChild<ember::Image>("ListBg");
    listBg->SetSize({kColumnStep + kEntry.x + 24, kEntryStep * kRows + 20});
    listBg->SetLocalPosition({listCentreX, -(kBox.y / 2 + 6) - kEntryStep * kRows / 2, 0});
    listBg->color = kListPlate;
    listBg->cornerRadius = 16;
    listBg->outlineColor = PanelKit::kPlateEdge;
    listBg->outlineWidth = 3;
    for (int i = 0; i < kLocalLanguageCount; ++i) {
        languageStrs.push_back(CommonFunc::UIWord(kFirstLanguageWord + i));
        auto* entry = downRoot->AddChild<ember::Image>("Entry" + std::to_string(i));
        entry->SetSize(kEntry);
        const int row = i % kRows, column = i / kRows;
        entry->SetLocalPosition({listCentreX + (column - 0.5f) * kColumnStep,
                                 -(kBox.y / 2 + kEntryStep / 2 + 6) - kEntryStep * row, 0});
        entry->color = kListColor;
        entry->cornerRadius = 12;
        entry->outlineColor = PanelKit::kPlateEdge;
        entry->outlineWidth = 2;
        entry->raycastTarget = false;
        auto* text = Label(entry, "Text", kEntry);
        text->SetSize(kEntry);
        text->raycastTarget = true;
        languageTexts.push_back(text);
    }
    for (size_t i = 0; i < languageStrs.size() && i < languageTexts.size(); ++i) {
        ember::Text* text = languageTexts[i];
        text->text = languageStrs[i];
        UIContext::Attach(text, static_cast<int>(i));
        UIListener::Get(text)->onClickNoAni = [this](ember::Node* obj) {
            SelectLanguage(UIContext::Get<int>(obj));
        };
    }
    for (ember::Node* n : downRoot->Children())
        listMirror_.Add(n);
    listMirror_.Apply();
    ShowCurrent();
    downRoot->SetActive(false);
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] {
        listMirror_.Apply();
        ShowCurrent();
    });
}

LanguagePanel::~LanguagePanel() {
    EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
}

void LanguagePanel::ToggleList() {
    downRoot->SetActive(!downRoot->ActiveSelf());
}

void LanguagePanel::ShowCurrent() {
    // The language the texts were read in: the stored one, or the run's --lang, or
    // English when the stored one has no tables.
    const int lan = static_cast<int>(CfgMgr::Instance ? CfgMgr::Instance->LoadedLanguage()
                                                      : CommonFunc::GetUseLanguage());
    currentLanText->text =
        lan >= 0 && lan < static_cast<int>(languageStrs.size()) ? languageStrs[lan] : "";
}

void LanguagePanel::SelectLanguage(int i) {
    if (i < 0 || i >= kLocalLanguageCount)
        return;
    const auto lan = static_cast<LocalLanguage>(i);
    CommonFunc::SetUseLanguage(lan);
    // Also for the language already chosen: every table is read again.
    if (CfgMgr::Instance)
        CfgMgr::Instance->LoadConfigs(lan);
    ShowCurrent();
    downRoot->SetActive(false);
}

}  // namespace emberdeck
