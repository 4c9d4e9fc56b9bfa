// The phone's host: the host application's Java classes reached through the Java
// Native Interface. Objects are made through their public no-argument
// constructor and kept as global references; static void methods are called
// with texts (as Java strings, null for a missing one) and 64-bit integers (as
// long). The host answers by calling the static native method
// `send(String method, String arg)` of its bridge class, on any of its threads.
// The only place in the game that speaks JNI.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace ember {

class JniHost : public Host {
public:
    // vm: the Java VM the host application runs. bridgeClass: the full name of the
    // class whose native `send` the host calls ("com.example.HostMessage"). One
    // JniHost receives at a time; a second one takes the calls over.
    JniHost(JavaVM* vm, const std::string& bridgeClass);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Whether the host can call the game (the bridge class took the native method).
    bool Receiving() const { return receiving_; }

    std::string Name() const override { return "jni"; }
    HostObject CreateObject(const std::string& className) override;
    bool CallStatic(HostObject object, const std::string& method,
                    const std::vector<HostArg>& args) override;
    void ReleaseObject(HostObject object) override;

    // Starts a Java VM in this process with the class path (for tests and tools;
    // a phone's VM is given by the host). Null, with why, when it cannot; a
    // process has at most one VM, so a second call returns the first.
    static JavaVM* StartJvm(const std::string& classPath, std::string& why);

    // Text conversions that take any bytes and any Java string: invalid UTF-8 or
    // a lone surrogate becomes U+FFFD, null a Java null.
    static std::u16string Utf16(const std::string& utf8);
    static std::string Utf8(const std::u16string& utf16);

private:
    struct Object {
        jobject object = nullptr;
        jclass cls = nullptr;
        std::string name;
    };

    // The calling thread's environment, attached to the VM when it was not.
    JNIEnv* Env();
    jclass FindClass(JNIEnv* env, const std::string& className);
    // Logs and clears a pending Java exception; true when there was one.
    bool Failed(JNIEnv* env, const std::string& what);
    static void JNICALL Send(JNIEnv* env, jclass, jstring method, jstring arg);
    static std::string Read(JNIEnv* env, jstring s);

    JavaVM* vm_;
    jclass bridge_ = nullptr;
    bool receiving_ = false;
    std::map<HostObject, Object> objects_;
    HostObject next_ = 1;

    static std::mutex currentLock_;
    static JniHost* current_;
};

}  // namespace ember
