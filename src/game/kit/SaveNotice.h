// Tells the player on the notice line when saves stop reaching the disk (a full disk,
// a file-size limit, a save another copy of the game holds, a damaged save that could
// not be written afresh): the log alone is never seen. The notice comes at the first
// failed save and again while saves keep failing, at most once a minute.
#pragma once

namespace ember {
class KeyValueStore;
}

namespace emberdeck {

class SaveNotice {
public:
    explicit SaveNotice(const ember::KeyValueStore& store) : store_(store) {}
    // After a frame, with the real seconds since the start.
    void Step(double realTime);

    static constexpr int kWord = 187;  // "Your progress could not be saved..."
    static constexpr double kRepeatSeconds = 60;

private:
    const ember::KeyValueStore& store_;
    int told_ = 0;  // failed saves the player has been told of
    double toldAt_ = 0;
};

}  // namespace emberdeck
