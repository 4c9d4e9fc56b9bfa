// The application that hosts the game on a device: phone services (adverts,
// payment, leaderboard, analytics) live in its classes. The game creates objects
// of those classes by name, calls their static methods, and receives the host's
// answers as calls by method name with one text argument. A host answers on any
// thread; whoever receives must move the answer to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace ember {

// One argument of a host call: a text, a 64-bit integer, or a missing text (null).
struct HostNull {
    bool operator==(const HostNull&) const = default;
};
using HostArg = std::variant<HostNull, std::string, int64_t>;

// An object made by the host; 0 is none.
using HostObject = int;
inline constexpr HostObject kNoHostObject = 0;

class Host {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& arg)>;

    virtual ~Host() = default;
    // What the host is, for the log ("jni", "desktop").
    virtual std::string Name() const = 0;
    // Makes an object of the class (the full name, "com.example.RewardAD") through its
    // public constructor without arguments. kNoHostObject, logged, when it cannot.
    virtual HostObject CreateObject(const std::string& className) = 0;
    // Calls the static method without result of the object's class. False, logged,
    // when the method is missing or failed.
    virtual bool CallStatic(HostObject object, const std::string& method,
                            const std::vector<HostArg>& args) = 0;
    // Lets go of an object the game calls no more; the host may then drop it. None
    // and an object already let go are ignored.
    virtual void ReleaseObject(HostObject object) = 0;

    // Who receives the host's calls. Replacing it while an answer is delivered is safe.
    void SetReceiver(Receiver receiver);

protected:
    // A call from the host; any thread. Dropped (logged) when nobody receives.
    void Deliver(const std::string& method, const std::string& arg);

private:
    std::mutex receiverLock_;
    Receiver receiver_;
};

// "SendEvent(\"GameNewDay\", null, 5)": a call written for the log and for records.
std::string DescribeHostCall(const std::string& method, const std::vector<HostArg>& args);

}  // namespace ember
