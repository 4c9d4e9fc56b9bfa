// The notice of saves that fail (see SaveNotice.h).
#include "game/kit/SaveNotice.h"

#include "engine/store/KeyValueStore.h"
#include "game/kit/WordTips.h"

namespace emberdeck {

void SaveNotice::Step(double realTime) {
    const int failed = store_.FailedSaves();
    if (failed <= told_ || !WordTips::Instance)
        return;
    if (told_ > 0 && realTime - toldAt_ < kRepeatSeconds)
        return;
    told_ = failed;
    toldAt_ = realTime;
    WordTips::Instance->Show(kWord);
}

}  // namespace emberdeck
