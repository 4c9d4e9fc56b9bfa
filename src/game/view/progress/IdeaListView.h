// The idea tab of the left info panel: six filter buttons by card class over a
// scrolled list with one row per card-tree entry, in the tree table's order. A
// row shows its card's name once the entry is known and "???" before; a click
// opens the idea detail panel on it. The cards of the tree map and the detail
// panel's "made into" icons come here to go to their own entry.
#pragma once

#include "game/kit/UIMirror.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/RectNode.h"
#include "game/view/progress/IdeaSelectType.h"

namespace ember {
class Text;
}

namespace emberdeck {

class Button;
class DragScrollView;
class IdeaItem;

class IdeaListView : public ember::RectNode {
public:
    static constexpr ember::Vec2 kSize{560, 860};

    IdeaListView();
    ~IdeaListView() override;
    static IdeaListView* Ins;

    // Empties the list and builds it again from the tree table and the ideas the
    // player has now; the filter goes back to All.
    void Build();
    void OnClickIdeaTypeBtn(IdeaSelectType selectType);
    void OnClickIdeaItem(IdeaItem* item);
    // Goes to an entry: the list shows it selected and the detail panel opens on
    // it. An id without a tree entry does nothing.
    void OnClickCardTreeItem(int treeCardId);
    // An entry became known: its row shows the name.
    void OnUpdateShowIdeaItem(int ideaId);
    // Every row shows again whether its entry is known, from the ideas held now.
    void RefreshStates();
    // The tables were read again in another language: rows and filters relabel.
    void OnLanguageChanged();
    void OnDestroy() override;

    IdeaItem* FindItem(int treeCardId) const;
    bool IsUnlocked(int treeCardId) const;

    std::vector<IdeaItem*> ideaItemList;  // in tree-table order
    std::array<Button*, kIdeaSelectTypeCount> typeBtns{};
    // Two colours per filter button: 2i while it is the chosen filter, 2i + 1 otherwise.
    std::array<ember::Color, 2 * kIdeaSelectTypeCount> typeBtnColors{};
    ember::Color selectTextColor, selectOutlineColor, normalTextColor, normalOutlineColor;
    IdeaSelectType selectType = IdeaSelectType::All;
    DragScrollView* scrollView = nullptr;

private:
    ember::RectNode* Marker();
    void PutMarkerOn(IdeaItem* item);
    void LayOutRows();
    void RefreshTypeLabels();

    ember::RectNode* ownMarker_ = nullptr;  // used when the HUD lends none
    UIMirror filterMirror_;                 // read from the right, the filters run from the right
    uint64_t unlockSub_ = 0;
    uint64_t reloadSub_ = 0;
};

}  // namespace emberdeck
