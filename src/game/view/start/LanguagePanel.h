// The language choice: a box with the current language's name that opens a list
// of the six languages. Picking one stores it, reloads every table from the new
// language's folder and so refreshes every interface word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/RectNode.h"
#include "game/kit/UIMirror.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class LanguagePanel : public ember::RectNode {
public:
    // listCentreX: where the open list is centred, from the box's centre.
    explicit LanguagePanel(float listCentreX = 0);
    ~LanguagePanel() override;

    ember::Text* currentLanText = nullptr;
    ember::Image* curLanClickRegion = nullptr;
    std::vector<std::string> languageStrs;    // display names in LocalLanguage order
    std::vector<ember::Text*> languageTexts;  // one per list entry
    ember::RectNode* downRoot = nullptr;      // the drop-down list

    // Selecting list entry i (also what a click on it does).
    void SelectLanguage(int i);
    void ToggleList();

    // Shows the language in use; also after any reload of the tables, so the
    // start screen's box and the settings' box always agree.
    void ShowCurrent();

private:
    uint64_t reloadSub_ = 0;
    UIMirror listMirror_;  // read from the right, the list opens to the other side
};

}  // namespace emberdeck
