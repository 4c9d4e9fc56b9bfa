// How a label comes out when drawn, asked before it is drawn: a panel that sizes
// a scrolling box to its text needs the real height, not a guess from its letters.
// The renderer answers with its own fonts and shaping; with no renderer (a run
// without drawing) there is no answer and callers reckon for themselves.
#pragma once

#include <string>

namespace ember {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The height, in a screen canvas's units, of utf8 at fontSize wrapped at width.
    virtual float WrappedHeight(const std::string& utf8, float fontSize, float width) = 0;

    // The renderer that answers now, or null.
    static TextMetrics* Current() { return current_; }
    static void SetCurrent(TextMetrics* metrics) { current_ = metrics; }

private:
    static inline TextMetrics* current_ = nullptr;
};

}  // namespace ember
