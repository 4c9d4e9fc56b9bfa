// The expectation checker of the scenario tests (see ScenarioCheck.h).
#include "ScenarioCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace scenario {

namespace {

using nlohmann::json;

std::string Trim(std::string s) {
    // The carriage return of a Windows line end is dropped here as well, or it would become part
    // of the value.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.pop_back();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return s.substr(i);
}

// A literal as JSON, or none when the text is not one.
std::optional<json> Literal(const std::string& t) {
    // The false turns exceptions off, so a bad text gives a discarded value. A bare word such as
    // ManLowMade is no JSON and ends up as none, which lets Check try it as a path.
    json j = json::parse(t, nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return j;
}

// Follows a path; none with why when a step does not exist.
std::optional<json> Resolve(const json& root, const std::string& pathIn, std::string& why) {
    std::string path = Trim(pathIn);
    if (path.rfind("count(", 0) == 0 && path.back() == ')') {
        // Cuts off the six characters of "count(" and the closing bracket: "count(cards)" has 12
        // characters, so five are taken from position 6, "cards". The inner path is resolved by
        // the same rules and may itself hold filters.
        auto inner = Resolve(root, path.substr(6, path.size() - 7), why);
        if (!inner)
            return std::nullopt;
        if (!inner->is_array()) {
            why = path + " does not name an array";
            return std::nullopt;
        }
        return json(inner->size());
    }
    // cur is the value reached so far, and each step replaces it. "cards[0].id" goes from the root
    // to the array, to its first element, past the dot and to the id.
    json cur = root;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            size_t close = path.find(']', i);
            if (close == std::string::npos) {
                why = "unclosed [ in " + path;
                return std::nullopt;
            }
            std::string inside = path.substr(i + 1, close - i - 1);
            i = close + 1;
            if (!cur.is_array()) {
                why = "[" + inside + "] on something that is not an array";
                return std::nullopt;
            }
            // A filter keeps cur an array, even with one match or none. No match is not an error
            // here, but a following [0] then fails as past the end of 0 elements. The value must
            // be a JSON literal, so text needs its quotes, and it is compared exactly, without the
            // tolerance of Equal.
            if (auto eq = inside.find('='); eq != std::string::npos) {
                std::string key = inside.substr(0, eq);
                auto want = Literal(inside.substr(eq + 1));
                json kept = json::array();
                for (const json& e : cur)
                    if (e.is_object() && e.contains(key) && want && e[key] == *want)
                        kept.push_back(e);
                cur = kept;
            } else {
                size_t n = std::strtoul(inside.c_str(), nullptr, 10);
                if (n >= cur.size()) {
                    why = "[" + inside + "] is past the end (" + std::to_string(cur.size()) +
                          " elements)";
                    return std::nullopt;
                }
                // The element lives inside cur, so it is copied out before cur is overwritten.
                cur = json(cur[n]);
            }
            continue;
        }
        size_t end = path.find_first_of(".[", i);
        std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? path.size() : end;
        // Applies to arrays only; on an object, "length" is looked up like any other key.
        if (key == "length" && cur.is_array()) {
            cur = json(cur.size());
            continue;
        }
        if (!cur.is_object() || !cur.contains(key)) {
            why = "no '" + key + "' in " + path;
            return std::nullopt;
        }
        cur = json(cur[key]);
    }
    return cur;
}

bool Equal(const json& a, const json& b) {
    // Numbers match within 0.001, so 2.0004 equals 2. Numbers nested in arrays or objects go
    // through the plain comparison below.
    if (a.is_number() && b.is_number())
        return std::fabs(a.get<double>() - b.get<double>()) <= 1e-3;
    return a == b;
}

}  // namespace

std::string Check(const json& dump, const std::string& expectation) {
    // The spaces belong to the match, so " < " cannot be found inside " <= ". The leftmost
    // operator wins, which leaves later ones free to appear inside a quoted value.
    static const char* kOps[] = {" == ", " != ", " <= ", " >= ", " < ", " > ", " has "};
    std::string op;
    size_t at = std::string::npos;
    for (const char* o : kOps)
        if (auto p = expectation.find(o); p != std::string::npos && p < at) {
            at = p;
            op = Trim(o);
        }
    if (at == std::string::npos)
        return "no operator in '" + expectation + "'";
    const std::string lhsText = Trim(expectation.substr(0, at));
    // op has lost its two spaces, hence the 2. In "cards.length == 3" the operator is found at 12,
    // and 12 + 2 + 2 = 16 is where the 3 stands.
    const std::string rhsText = Trim(expectation.substr(at + op.size() + 2));
    std::string why;
    auto lhs = Resolve(dump, lhsText, why);
    // A path that leads nowhere fails the expectation whatever the operator, "!=" included.
    if (!lhs)
        return why;
    // The literal reading comes first, so true or 2 is never looked up as a path.
    std::optional<json> rhs = Literal(rhsText);
    if (!rhs) {
        rhs = Resolve(dump, rhsText, why);
        if (!rhs)
            return why;
    }
    bool ok = false;
    if (op == "==")
        ok = Equal(*lhs, *rhs);
    else if (op == "!=")
        ok = !Equal(*lhs, *rhs);
    else if (op == "has")
        ok = lhs->is_array() ? std::any_of(lhs->begin(), lhs->end(),
                                           [&](const json& e) { return Equal(e, *rhs); })
             : lhs->is_string() && rhs->is_string()
                 ? lhs->get<std::string>().find(rhs->get<std::string>()) != std::string::npos
                 : false;
    else {
        // Ordering needs numbers on both sides and compares them exactly; the tolerance applies to
        // ==, != and the elements of has.
        if (!lhs->is_number() || !rhs->is_number())
            return lhsText + " is " + lhs->dump() + ", not a number";
        const double a = lhs->get<double>(), b = rhs->get<double>();
        ok = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
    }
    if (ok)
        return "";
    return lhsText + " is " + lhs->dump() + ", expected " + op + " " + rhs->dump();
}

}  // namespace scenario
