// How one fault of the content check reads (see ContentProblems.h).
#include "game/config/ContentProblems.h"

namespace emberdeck {

std::string ContentProblem::ToString() const {
    std::string out;
    if (!language.empty())
        out += "[" + language + "] ";
    out += table + " #" + std::to_string(recordId);
    if (!field.empty())
        out += " " + field;
    return out + ": " + message;
}

}  // namespace emberdeck
