// Ideas and unlocked card-tree entries (see LD_Ideas.h).
#include "game/save/LD_Ideas.h"

#include "engine/store/KeyValueStore.h"
#include "game/config/CfgMgr.h"
#include "game/save/LocalKeys.h"
#include "game/save/ProgressReports.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

// Keeps two id lists, known ideas and unlocked card-tree entries, and ties them together through
// the card table. Unlocking an entry also stores the idea that teaches it, and knowing that idea
// is enough for the entry to count as unlocked. Both lists must be loaded before anything is
// appended.
void LD_Ideas::Init() {
    SaveStore& m = *SaveStore::Ins;
    ideaIdList.Load(m.store, m.GetKey(LocalKeys::GotIdeas));
    unlockTreeCardIdList.Load(m.store, m.GetKey(LocalKeys::UnlockCardTree));
}

void LD_Ideas::AppendIdea(int ideaId) {
    if (!SaveStore::Ins->IsTutorialShowing())
        KeepIdea(ideaId);
}

void LD_Ideas::KeepIdea(int ideaId) {
    SaveStore& m = *SaveStore::Ins;
    if (!ideaIdList.Append(m.store, m.GetKey(LocalKeys::GotIdeas), ideaId))
        return;
    m.SaveThisFrame();
    // The count already includes the new idea, since Append has put it into ids.
    if (ProgressReports::Ins)
        ProgressReports::Ins->IdeasKnown(static_cast<int>(ideaIdList.ids.size()));
}

void LD_Ideas::AppendTreeCard(int treeCardId) {
    SaveStore& m = *SaveStore::Ins;
    if (m.IsTutorialShowing())
        return;
    if (!unlockTreeCardIdList.Append(m.store, m.GetKey(LocalKeys::UnlockCardTree), treeCardId))
        return;
    if (std::optional<int> idea = TeachingIdea(treeCardId))
        KeepIdea(*idea);
    // Paid for with an advert or magic stones: saved at once, with its idea.
    m.store.Save();
}

bool LD_Ideas::IsUnlockCardTree(int treeCardId) const {
    // A known teaching idea opens the entry even if it was never put in the unlock list; the list
    // decides when there is no such idea or the player lacks it.
    std::optional<int> idea = TeachingIdea(treeCardId);
    if (idea && IsGotIdea(*idea))
        return true;
    return unlockTreeCardIdList.Contains(treeCardId);
}

std::optional<int> LD_Ideas::TeachingIdea(int treeCardId) {
    const CfgMgr* cfg = CfgMgr::Instance;
    // Without a loaded card table no idea is found: an entry can still be unlocked, but brings no
    // idea with it.
    if (!cfg)
        return std::nullopt;
    auto it = cfg->teachingIdeaDic.find(treeCardId);
    if (it == cfg->teachingIdeaDic.end())
        return std::nullopt;
    return it->second;
}

}  // namespace emberdeck
