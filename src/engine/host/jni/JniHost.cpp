// The Java host (see JniHost.h).
#include "engine/host/jni/JniHost.h"

#include "engine/log/Log.h"

namespace ember {

// Carries calls between the game and Java through JNI. CreateObject keeps global references under
// a number, CallStatic uses that number to find the class and builds the method's signature from
// the arguments, and ReleaseObject drops the references. Answers come the other way: Java calls
// the bridge class's native send, which lands in Send and goes on to Deliver of the current host.
// currentLock_ guards current_ between those threads; objects_ has no lock, so the calls that use
// it must not overlap. Text crosses as UTF-16 and is UTF-8 on the game's side.
std::mutex JniHost::currentLock_;
// The Java side calls a static method that carries no host pointer, so Send finds its host here.
// The constructor sets it last and the destructor clears it first.
JniHost* JniHost::current_ = nullptr;

namespace {

constexpr jint kVersion = JNI_VERSION_1_8;
constexpr char16_t kReplacement = 0xFFFD;

// JNI's FindClass wants slashes: "com.example.RewardAD" becomes "com/example/RewardAD".
// ClassLoader.loadClass takes the dotted name.
std::string Slashed(std::string name) {
    for (char& c : name)
        if (c == '.')
            c = '/';
    return name;
}

}  // namespace

// Decodes by hand and accepts only well-formed UTF-8; each byte that starts no valid character
// becomes one U+FFFD. The reserve is enough, as no sequence gives more units than it has bytes.
std::u16string JniHost::Utf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
        // impossible lead, which fails the check below.
        int len = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        // Checked before the loop reads on, so a sequence cut off by the end of the text is never
        // read past it.
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            ok = (s[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length: C0 80 decodes to 0, below the 0x80 a two-byte form must
        // reach, and is refused.
        ok = ok && cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            out.push_back(kReplacement);
            // Steps over one byte only, so a valid character right after a broken one is kept. A
            // cut-off E2 82 gives two replacements.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // A surrogate pair holds the 20 bits left after taking off 0x10000: U+1F600 leaves
            // 0xF600, which gives D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// The way back from Utf16: joins surrogate pairs and writes one to four bytes per character. A
// surrogate without its partner becomes U+FFFD, so the result is valid UTF-8.
std::string JniHost::Utf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of i skips
            // the low half just used.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Gives the process's one Java VM, since JNI does not support a second. The class path counts only
// when the VM is started here; why is written only on failure, together with a null result.
JavaVM* JniHost::StartJvm(const std::string& classPath, std::string& why) {
    static std::mutex lock;
    static JavaVM* started = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (started)
        return started;
    JavaVM* existing = nullptr;
    jsize count = 0;
    // Another part of the process may have started a VM already, for instance when Java itself
    // loaded the game; that one is used as it is.
    if (JNI_GetCreatedJavaVMs(&existing, 1, &count) == JNI_OK && count > 0)
        return started = existing;
    std::string cp = "-Djava.class.path=" + classPath;
    JavaVMOption options[2];
    // Points into cp, which must therefore outlive the JNI_CreateJavaVM call.
    options[0].optionString = cp.data();
    // The game's process keeps its own signal handlers.
    options[1].optionString = const_cast<char*>("-Xrs");
    JavaVMInitArgs args{};
    args.version = kVersion;
    args.nOptions = 2;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    const jint rc = JNI_CreateJavaVM(&started, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK) {
        // A set pointer is returned as a running VM by the next call, so it must be null after a
        // failure.
        started = nullptr;
        why = "the Java VM did not start (JNI error " + std::to_string(rc) + ")";
        return nullptr;
    }
    return started;
}

// Every early return leaves a host that is not current_ and gets no answers. Without the bridge
// class, objects can still be made and called.
JniHost::JniHost(JavaVM* vm, const std::string& bridgeClass) : vm_(vm) {
    JNIEnv* env = Env();
    if (!env)
        return;
    jclass cls = FindClass(env, bridgeClass);
    if (!cls) {
        Log::Error("jni host: no bridge class " + bridgeClass + "; the host cannot answer");
        return;
    }
    // A local reference does not last beyond this use; the global one also keeps the class loaded,
    // and with it the native method registered below.
    bridge_ = static_cast<jclass>(env->NewGlobalRef(cls));
    env->DeleteLocalRef(cls);
    // Name and signature must match the Java declaration exactly: a static native void
    // send(String, String).
    JNINativeMethod send{const_cast<char*>("send"),
                         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                         reinterpret_cast<void*>(&JniHost::Send)};
    if (env->RegisterNatives(bridge_, &send, 1) != JNI_OK ||
        Failed(env, "registering " + bridgeClass + ".send")) {
        Log::Error("jni host: " + bridgeClass + " has no native send(String, String)");
        return;
    }
    receiving_ = true;
    // Published last, once send is registered. A host made later takes the place of an earlier
    // one.
    std::lock_guard<std::mutex> guard(currentLock_);
    current_ = this;
}

JniHost::~JniHost() {
    {
        // Waits for a Send in progress to finish its delivery, so the host is not taken apart
        // under it. A newer host that has taken over stays current.
        std::lock_guard<std::mutex> guard(currentLock_);
        if (current_ == this)
            current_ = nullptr;
    }
    JNIEnv* env = Env();
    if (!env)
        return;
    for (auto& [id, o] : objects_) {
        env->DeleteGlobalRef(o.object);
        env->DeleteGlobalRef(o.cls);
    }
    if (bridge_)
        env->DeleteGlobalRef(bridge_);
}

// A JNIEnv belongs to one thread, so it is asked for at each use and not kept. A thread the VM
// does not know yet is attached first.
JNIEnv* JniHost::Env() {
    if (!vm_)
        return nullptr;
    JNIEnv* env = nullptr;
    const jint rc = vm_->GetEnv(reinterpret_cast<void**>(&env), kVersion);
    if (rc == JNI_OK)
        return env;
    if (rc == JNI_EDETACHED &&
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
        return env;
    Log::ErrorOnce("jni host: this thread cannot reach the Java VM");
    return nullptr;
}

// Returns a local reference the caller must delete, or null with no Java exception left pending.
jclass JniHost::FindClass(JNIEnv* env, const std::string& className) {
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (cls)
        return cls;
    env->ExceptionClear();
    // A thread the game attached sees only the system classes: ask the thread's
    // context class loader, which knows the application's.
    jclass threadCls = env->FindClass("java/lang/Thread");
    // Each step runs only if the one before gave a result. A failed step leaves an exception
    // pending, and further lookups must not be made until it is cleared.
    jmethodID current =
        threadCls ? env->GetStaticMethodID(threadCls, "currentThread", "()Ljava/lang/Thread;")
                  : nullptr;
    jobject thread = current ? env->CallStaticObjectMethod(threadCls, current) : nullptr;
    jmethodID getLoader =
        thread ? env->GetMethodID(threadCls, "getContextClassLoader", "()Ljava/lang/ClassLoader;")
               : nullptr;
    jobject loader = getLoader ? env->CallObjectMethod(thread, getLoader) : nullptr;
    jclass loaderCls = loader ? env->GetObjectClass(loader) : nullptr;
    jmethodID loadClass = loaderCls ? env->GetMethodID(loaderCls, "loadClass",
                                                       "(Ljava/lang/String;)Ljava/lang/Class;")
                                    : nullptr;
    jstring name = loadClass ? env->NewStringUTF(className.c_str()) : nullptr;
    jobject found = name ? env->CallObjectMethod(loader, loadClass, name) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        found = nullptr;
    }
    // The class found is left out, as it goes to the caller.
    for (jobject local : {static_cast<jobject>(threadCls), thread, loader,
                          static_cast<jobject>(loaderCls), static_cast<jobject>(name)})
        if (local)
            env->DeleteLocalRef(local);
    return static_cast<jclass>(found);
}

// Takes the pending Java exception, if there is one, clears it and logs its text. Must follow a
// call into Java before other JNI work, which is not allowed while an exception is pending.
bool JniHost::Failed(JNIEnv* env, const std::string& what) {
    jthrowable error = env->ExceptionOccurred();
    if (!error)
        return false;
    env->ExceptionClear();
    std::string text = "a Java exception";
    jclass objectCls = env->FindClass("java/lang/Object");
    // Looked up on Object, yet the call runs the exception's own toString, which gives its class
    // and message.
    jmethodID toString =
        objectCls ? env->GetMethodID(objectCls, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto s = static_cast<jstring>(env->CallObjectMethod(error, toString));
        // toString may throw as well; that exception is dropped and the general text stays.
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else if (s)
            text = Read(env, s);
        if (s)
            env->DeleteLocalRef(s);
    }
    if (objectCls)
        env->DeleteLocalRef(objectCls);
    env->DeleteLocalRef(error);
    Log::Error("jni host: " + what + " failed: " + text);
    return true;
}

HostObject JniHost::CreateObject(const std::string& className) {
    JNIEnv* env = Env();
    if (!env)
        return kNoHostObject;
    jclass cls = FindClass(env, className);
    if (!cls) {
        Log::Error("jni host: no class " + className);
        return kNoHostObject;
    }
    jmethodID ctor = env->GetMethodID(cls, "<init>", "()V");
    jobject object = ctor ? env->NewObject(cls, ctor) : nullptr;
    // A missing constructor or a null object skips Failed, so the exception is cleared below
    // without its text being logged.
    if (!ctor || !object || Failed(env, "making a " + className)) {
        env->ExceptionClear();
        if (object)
            env->DeleteLocalRef(object);
        env->DeleteLocalRef(cls);
        Log::Error("jni host: " + className + " has no public constructor without arguments");
        return kNoHostObject;
    }
    Object o;
    // Global references let the object and its class be used in later calls and from other
    // threads; the local ones are dropped below.
    o.object = env->NewGlobalRef(object);
    o.cls = static_cast<jclass>(env->NewGlobalRef(cls));
    o.name = className;
    env->DeleteLocalRef(object);
    env->DeleteLocalRef(cls);
    // Ids count up, so an id let go does not come to mean a newer object.
    const HostObject id = next_++;
    objects_[id] = o;
    return id;
}

void JniHost::ReleaseObject(HostObject object) {
    auto it = objects_.find(object);
    if (it == objects_.end())
        return;
    // Without the environment the references stay until the host goes; the id is
    // let go all the same.
    if (JNIEnv* env = Env()) {
        env->DeleteGlobalRef(it->second.object);
        env->DeleteGlobalRef(it->second.cls);
    }
    objects_.erase(it);
}

// Finds the method by a signature built from the arguments. The texts "GameNewDay" and null with
// the number 5 give (Ljava/lang/String;Ljava/lang/String;J)V, so the Java method must take a long
// there, not an int.
bool JniHost::CallStatic(HostObject object, const std::string& method,
                         const std::vector<HostArg>& args) {
    auto it = objects_.find(object);
    if (it == objects_.end()) {
        Log::Error("jni host: no object " + std::to_string(object) + " for " +
                   DescribeHostCall(method, args));
        return false;
    }
    JNIEnv* env = Env();
    if (!env)
        return false;
    const Object& o = it->second;
    std::string signature = "(";
    std::vector<jvalue> values(args.size());
    std::vector<jobject> locals;
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* n = std::get_if<int64_t>(&args[i])) {
            signature += "J";
            values[i].j = static_cast<jlong>(*n);
            continue;
        }
        // A null is typed as a String too, because the lookup needs a type for every argument.
        signature += "Ljava/lang/String;";
        values[i].l = nullptr;
        if (const auto* s = std::get_if<std::string>(&args[i])) {
            const std::u16string text = Utf16(*s);
            // Passed as UTF-16 with its length, since NewStringUTF expects Java's modified UTF-8,
            // which differs for zero characters and those above U+FFFF.
            jstring js = env->NewString(reinterpret_cast<const jchar*>(text.data()),
                                        static_cast<jsize>(text.size()));
            if (!js) {
                // Clears and logs the exception NewString left; the strings made so far are then
                // freed.
                Failed(env, "passing a text to " + o.name + "." + method);
                for (jobject l : locals)
                    env->DeleteLocalRef(l);
                return false;
            }
            locals.push_back(js);
            values[i].l = js;
        }
    }
    signature += ")V";
    jmethodID id = env->GetStaticMethodID(o.cls, method.c_str(), signature.c_str());
    bool ok = id != nullptr;
    if (!ok) {
        env->ExceptionClear();
        Log::Error("jni host: " + o.name + " has no static void " + method + signature);
    } else {
        // The array form is used because the number of arguments is known only at run time.
        env->CallStaticVoidMethodA(o.cls, id, values.data());
        ok = !Failed(env, o.name + "." + DescribeHostCall(method, args));
    }
    // Freed by hand: a native thread has no return to Java that would free them, so they would
    // pile up call after call.
    for (jobject l : locals)
        env->DeleteLocalRef(l);
    return ok;
}

// Copies a Java string out as UTF-8. Null reads as empty, so a receiver cannot tell the two apart.
std::string JniHost::Read(JNIEnv* env, jstring s) {
    if (!s)
        return "";
    const jsize n = env->GetStringLength(s);
    std::u16string text(static_cast<size_t>(n), u'\0');
    if (n > 0)
        env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(text.data()));
    return Utf8(text);
}

// Runs on whichever thread Java calls from. Both texts are copied out before the lock is taken.
void JNICALL JniHost::Send(JNIEnv* env, jclass, jstring method, jstring arg) {
    const std::string m = Read(env, method);
    const std::string a = Read(env, arg);
    std::lock_guard<std::mutex> guard(currentLock_);
    if (!current_) {
        Log::Error("jni host: the host called " + m + " with no game to receive it");
        return;
    }
    // The lock is held during delivery, which keeps the host alive. The receiver must therefore
    // not destroy the host or cause another send on this thread, as either would wait for this
    // lock.
    current_->Deliver(m, a);
}

}  // namespace ember
