// A host that records every object made and every call, can be told to refuse a
// method, and answers the game when a test says so.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace emberdeck::test {

class RecordingHost : public ember::Host {
public:
    struct Call {
        std::string cls;  // the simple class name
        std::string method;
        std::vector<ember::HostArg> args;
        std::string Text() const { return cls + "." + ember::DescribeHostCall(method, args); }
    };

    std::string Name() const override { return "recording"; }
    ember::HostObject CreateObject(const std::string& className) override {
        created.push_back(className);
        const size_t dot = className.rfind('.');
        classes_[next_] = dot == std::string::npos ? className : className.substr(dot + 1);
        return next_++;
    }
    bool CallStatic(ember::HostObject object, const std::string& method,
                    const std::vector<ember::HostArg>& args) override {
        auto it = classes_.find(object);
        if (it == classes_.end())
            return false;
        calls.push_back({it->second, method, args});
        if (onCall)
            onCall(calls.back());
        return refused.count(it->second + "." + method) == 0;
    }
    void ReleaseObject(ember::HostObject object) override {
        if (classes_.erase(object))
            released.push_back(object);
    }
    // The host calls the game.
    void Answer(const std::string& method, const std::string& arg) { Deliver(method, arg); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.Text());
        return out;
    }

    std::vector<std::string> created;  // full class names, in order
    std::vector<ember::HostObject> released;
    std::vector<Call> calls;
    std::function<void(const Call&)> onCall;
    std::multiset<std::string> refused;  // "GpPayment.submitScore": answered as failed

private:
    std::map<ember::HostObject, std::string> classes_;
    ember::HostObject next_ = 1;
};

}  // namespace emberdeck::test
