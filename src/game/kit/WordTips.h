// The short notice: a line of text on a dark ribbon that comes up from below the
// centre of the screen, stays a moment and fades away (its "Up" animation). A new
// notice restarts the animation with the new text.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class WordTips : public ember::Canvas {
public:
    WordTips();
    ~WordTips() override;
    static WordTips* Instance;

    void Show(const std::string& content);
    void Show(int wordId);  // the word through CommonFunc::UIWord

    ember::Text* contentText = nullptr;
    ember::Image* animRoot = nullptr;  // the animated child
    // "Up": rise and fade in, hold, fade out; seconds of real time.
    static constexpr float kRiseSeconds = 0.3f, kHoldSeconds = 1.6f, kFadeSeconds = 0.4f;
    static constexpr float kRise = 90;  // reference pixels
    float Elapsed() const { return elapsed_; }

    void Update() override;

private:
    void Apply();
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace emberdeck
