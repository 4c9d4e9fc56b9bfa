// The ideas the player has ("GotIdeas") and the card-tree entries unlocked by an
// ad or magic stones ("UnlockCardTree"); both outlive games.
#pragma once

#include <optional>

#include "game/save/IdList.h"

namespace emberdeck {

class LD_Ideas {
public:
    void Init();  // reads both lists, replacing what is held
    void AppendIdea(int ideaId);
    bool IsGotIdea(int ideaId) const { return ideaIdList.Contains(ideaId); }
    // Unlocks the entry and gives the player the idea that teaches it.
    void AppendTreeCard(int treeCardId);
    bool IsUnlockCardTree(int treeCardId) const;
    // The idea card that teaches a card-tree entry: the first idea card of the
    // card table whose Priority is the entry's id; none when no idea teaches it.
    static std::optional<int> TeachingIdea(int treeCardId);

    IdList ideaIdList;            // ids and ideaLocalValue
    IdList unlockTreeCardIdList;  // ids and cardTreeLocalValue

private:
    // Both appends, once they know the tutorial does not run.
    void KeepIdea(int ideaId);
};

}  // namespace emberdeck
