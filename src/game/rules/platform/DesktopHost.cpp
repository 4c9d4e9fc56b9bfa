// The desktop's host (see DesktopHost.h).
#include "game/rules/platform/DesktopHost.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/config/CommonFunc.h"
#include "game/kit/WordTips.h"
#include "game/rules/platform/GaEventType.h"
#include "game/rules/platform/RewardAdPlayer.h"
#include "game/save/LocalKeys.h"

namespace emberdeck {

namespace {

namespace Words {
// Numbers handed to CommonFunc::UIWord, which gives the text of the notice.
constexpr int NotSoldOnDesktop = 184;
constexpr int BestYears = 185;
}  // namespace Words

// The key of the year in the analytics event of a game's new year.
constexpr const char* kNewYearKey = "GameDay";

// What a rewarded advert's answer carries when the player stayed to the end.
constexpr const char* kRewardId = "desktop-rest";

// Keeps what follows the last dot, so "a.b.RewardAD" becomes "RewardAD" and a name without a dot
// stays whole. CallStatic compares these short names, whatever package the caller wrote in front.
std::string SimpleName(const std::string& className) {
    const size_t dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    // The byte is read as unsigned so that bytes of 0x80 and above, as in UTF-8 text, are not
    // negative: they would otherwise pass the test below 0x20 and be escaped instead of copied.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Without a WordTips instance the text is dropped.
void Notice(const std::string& text) {
    if (WordTips::Instance)
        WordTips::Instance->Show(text);
}

}  // namespace

DesktopHost::DesktopHost(std::string saveDir, ember::KeyValueStore* store)
    : saveDir_(std::move(saveDir)), store_(store) {}

DesktopHost::~DesktopHost() = default;

ember::HostObject DesktopHost::CreateObject(const std::string& className) {
    // Numbers start at 1 and only go up, so a released number is not handed out again and a late
    // call with it finds no object instead of another one.
    const ember::HostObject object = next_++;
    classes_[object] = SimpleName(className);
    return object;
}

void DesktopHost::ReleaseObject(ember::HostObject object) {
    classes_.erase(object);
}

// True means that the class and method pair is known, even where the desktop does nothing for it.
// An unknown object, an unknown pair or a score of the wrong kind is logged and gives false.
bool DesktopHost::CallStatic(ember::HostObject object, const std::string& method,
                             const std::vector<ember::HostArg>& args) {
    auto it = classes_.find(object);
    if (it == classes_.end()) {
        ember::Log::Error("desktop host: no object " + std::to_string(object) + " for " +
                          ember::DescribeHostCall(method, args));
        return false;
    }
    const std::string& cls = it->second;
    // An argument that is absent or not a string reads as an empty string, so StartPay is still
    // reached and still answers.
    auto text = [&args](size_t i) -> std::string {
        const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
        return s ? *s : std::string();
    };
    if (cls == "RewardAD" && method == "ShowAD") {
        RewardAd();
    } else if (cls == "GpPayment" && method == "StartPay") {
        StartPay(text(0));
    } else if (cls == "GpPayment" && method == "submitScore") {
        const auto* n = args.empty() ? nullptr : std::get_if<int64_t>(&args[0]);
        if (!n) {
            ember::Log::Error("desktop host: submitScore without a score");
            return false;
        }
        SubmitScore(*n);
    } else if (cls == "GpPayment" && method == "showLeaderboard") {
        ShowLeaderboard();
    } else if ((cls == "Firebase" || cls == "AdjustAnalytics") &&
               (method == "SendEvent" || method == "SendEventWithParameter")) {
        WriteAnalytics(cls, method, args);
    } else if ((cls == "InterstitialAD" || cls == "NativeADRight" || cls == "NativeADBanner") &&
               (method == "ShowAD" || method == "DestroyAD")) {
        // No advert shows on the desktop.
    } else if (cls == "AppOpenAD" && method == "NotShowAppOpenAD") {
        // There is no app-open advert to drop.
    } else {
        ember::Log::Error("desktop host: " + cls + " has no method " +
                          ember::DescribeHostCall(method, args));
        return false;
    }
    return true;
}

// Each path ends in one answer to the game: at once when there is no screen, otherwise when the
// screen calls back. The callback holds this, so the host has to outlive the showing advert.
void DesktopHost::RewardAd() {
    auto* screen = RewardAdPlayer::Ins;
    if (!screen) {
        Deliver("OnRewardCallbackFromJava", "");
        return;
    }
    screen->Show([this](bool rewarded) {
        if (rewarded)
            Deliver("OnRewardCallbackFromJava", kRewardId);
        else
            Deliver("OnRewardLeftFromJava", "");
    });
}

void DesktopHost::StartPay(const std::string& productId) {
    ember::Log::Info("desktop host: " + productId + " is not sold on the desktop");
    Notice(CommonFunc::UIWord(Words::NotSoldOnDesktop));
    Deliver("OnPayCallback", "");
}

// Reads the comma-separated list afresh from the store at each call. A damaged item is logged and
// skipped, so "40,x,7" still gives 40 and 7.
std::vector<int> DesktopHost::BestYears() const {
    std::vector<int> years;
    if (!store_)
        return years;
    std::stringstream in(store_->GetString(LocalKeys::DesktopBestYears));
    std::string item;
    while (std::getline(in, item, ',')) {
        try {
            size_t used = 0;
            const int year = std::stoi(item, &used);
            // stoi stops at the first character that is no digit: "12x" gives 12 with used at 2 of
            // 3 characters, and this comparison refuses it. Text without a number, or one too
            // large for int, throws and lands in the catch below.
            if (used == item.size() && year > 0)
                years.push_back(year);
            else
                ember::Log::Error("desktop host: a damaged best year '" + item + "' is left out");
        } catch (const std::exception&) {
            ember::Log::Error("desktop host: a damaged best year '" + item + "' is left out");
        }
    }
    // Sorting through reverse iterators puts the largest year first, so the cut below drops the
    // lowest ones.
    std::sort(years.rbegin(), years.rend());
    if (years.size() > kLeaderboardSize)
        years.resize(kLeaderboardSize);
    return years;
}

void DesktopHost::SubmitScore(int64_t score) {
    // A best year ever is reached by the game in play.
    GameReached(score);
}

void DesktopHost::GameReached(int64_t year) {
    // The upper bound keeps the cast to int below from changing the number.
    if (!store_ || year <= 0 || year > INT32_MAX)
        return;
    const int reached = static_cast<int>(year);
    const int running = store_->GetInt(LocalKeys::DesktopGameYear, 0);
    if (reached == running)
        return;  // a continued game, or the best year it already told
    std::vector<int> years = BestYears();
    // The entry of the game in play is found by its last known year, not by an id. When two games
    // share that year either entry may be taken, as the list comes out the same. With 40,12,7
    // stored and 12 running, year 13 gives 40,13,7; a following year 1 is lower, so it is added as
    // a new game: 40,13,7,1.
    auto entry = std::find(years.begin(), years.end(), running);
    if (reached > running && running > 0 && entry != years.end())
        *entry = reached;  // the game in play went on
    else
        years.push_back(reached);  // a new game, or one whose entry fell off the list
    std::sort(years.rbegin(), years.rend());
    // In a full list the entry cut may be that of the game in play. Its year is still stored
    // below, so each later year is not found, is added again and is cut again until it is high
    // enough to stay.
    if (years.size() > kLeaderboardSize)
        years.resize(kLeaderboardSize);
    std::string text;
    for (int y : years)
        text += (text.empty() ? "" : ",") + std::to_string(y);
    // The list and the running year are written together because the next call looks for the
    // running year in the list. If only one were updated, a game that went on would be entered
    // twice.
    store_->SetString(LocalKeys::DesktopBestYears, text);
    store_->SetInt(LocalKeys::DesktopGameYear, reached);
    store_->Save();
}

void DesktopHost::ShowLeaderboard() {
    std::string list;
    for (int y : BestYears())
        list += (list.empty() ? "" : " · ") + std::to_string(y);
    Notice(CommonFunc::UIWord(Words::BestYears) + ": " + (list.empty() ? "—" : list));
}

std::string DesktopHost::AnalyticsPath() const {
    if (saveDir_.empty())
        return "";
    return saveDir_ + "/" + kAnalyticsFile;
}

// Strings are quoted and escaped, integers are written plain, and an argument of another kind
// becomes null so that the later ones keep their places. The line has no line break at its end;
// WriteAnalytics adds it for the file.
std::string DesktopHost::AnalyticsLine(const std::string& service, const std::string& method,
                                       const std::vector<ember::HostArg>& args) {
    std::string line = "{\"time\":" + JsonString(UtcNow()) + ",\"service\":" + JsonString(service) +
                       ",\"method\":" + JsonString(method) + ",\"args\":[";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i)
            line += ",";
        if (const auto* s = std::get_if<std::string>(&args[i]))
            line += JsonString(*s);
        else if (const auto* n = std::get_if<int64_t>(&args[i]))
            line += std::to_string(*n);
        else
            line += "null";
    }
    return line + "]}";
}

void DesktopHost::WriteAnalytics(const std::string& service, const std::string& method,
                                 const std::vector<ember::HostArg>& args) {
    // Kept in memory before the file is tried, so AnalyticsLines holds the line even without a
    // save folder or after a failed write.
    lines_.push_back(AnalyticsLine(service, method, args));
    // Each new year of a game is reported by name, with the year: the leaderboard
    // follows the game in play.
    const auto text = [&args](size_t i) {
        const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
        return s ? *s : std::string();
    };
    // Only the Firebase call moves the leaderboard; the same event sent through AdjustAnalytics is
    // just logged as a line. The arguments must be the event name, the key and the year as text,
    // in that order.
    if (service == "Firebase" && text(0) == GaEventName(GaEventType::GameNewDay) &&
        text(1) == kNewYearKey) {
        const std::string value = text(2);
        int64_t year = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), year);
        // The whole text has to be the number: "12" passes, while "12a" stops early and an empty
        // text sets an error code.
        if (ec == std::errc() && end == value.data() + value.size())
            GameReached(year);
        else
            ember::Log::Error("desktop host: a new year without a year '" + value + "'");
    }
    const std::string path = AnalyticsPath();
    if (path.empty())
        return;
    // Append mode keeps the lines of earlier runs, and opening and closing for each line hands it
    // to the system before the game goes on.
    FILE* f = std::fopen(path.c_str(), "a");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fputs((lines_.back() + "\n").c_str(), f) >= 0;
        // Buffered text may fail to be written only at the close, so its result counts too. fclose
        // stands first in the condition because the file must be closed even when fputs failed.
        ok = std::fclose(f) == 0 && ok;
    }
    // Said once: the game plays on without its analytics file.
    if (!ok && !writeFailed_) {
        // This silences only the message; later lines still try the file.
        writeFailed_ = true;
        ember::Log::Error("desktop host: cannot write analytics to " + path);
    }
}

}  // namespace emberdeck
