// The phone's host end to end: a real Java VM in this process runs small host
// classes that record every call and answer from a Java thread through the
// native method the game registers; the answers reach the game through its
// main-thread queue only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/host/jni/JniHost.h"
#include "engine/log/Log.h"
#include "game/kit/Button.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/StoreItem.h"
#include "game/view/platform/StorePanel.h"

namespace emberdeck::test {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Plays the game against a JniHost whose Java classes note each call they get. A test queues an
// answer for a coming call or sends one at once, lets the game act, then calls Settle, which waits
// for the Java threads before it steps the frames that run what they sent. Take reads the recorded
// calls and empties the record. The VM comes first, then the bridge, then the game that holds a
// plain pointer to it, and teardown goes the other way. The text conversion test at the end needs
// neither VM nor game.
constexpr bool kSanitized = true;
#else
// SetUp reads this to skip the fixture's tests. The text conversion test is a plain TEST and runs
// either way.
constexpr bool kSanitized = false;
#endif

// Serves both as the game's package name and as the prefix of the bridge class, so the host
// objects the game makes by name come from the test's package.
constexpr const char* kPackage = "com.emberdeck.testhost";

// Calls into the test host's Recorder, as a test's own window on the Java side.
class Java {
public:
    explicit Java(JavaVM* vm) : vm_(vm) {}
    JNIEnv* Env() {
        JNIEnv* env = nullptr;
        // GetEnv fails on a thread the VM does not know yet, and only then is the thread attached.
        // Later calls on the same thread get the environment straight away.
        if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK)
            vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        return env;
    }
    // Each call returns a new local reference, which the caller deletes. JNI wants slashes in the
    // class name here, not dots.
    jclass Recorder() { return Env()->FindClass("com/emberdeck/testhost/Recorder"); }
    // Stores an answer ahead of time: the host class gives it when the game makes the matching
    // call, so this must come before the click or request it is meant for.
    void Queue(const char* method, const std::string& answer) {
        JNIEnv* env = Env();
        jclass r = Recorder();
        jmethodID m = env->GetStaticMethodID(r, method, "(Ljava/lang/String;)V");
        const std::u16string text = ember::JniHost::Utf16(answer);
        // The length is passed in UTF-16 units, so the text needs no terminator and may hold a
        // nul. A character outside the basic plane counts as two.
        jstring s = env->NewString(reinterpret_cast<const jchar*>(text.data()),
                                   static_cast<jsize>(text.size()));
        env->CallStaticVoidMethod(r, m, s);
        // Local references made on a natively attached thread are not freed when this function
        // returns, so they are deleted by hand or they would pile up.
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(r);
    }
    // Sends an answer that no game call asked for at that moment, which is how the tests make
    // repeated, late and stray answers.
    void Answer(const std::string& method, const std::string& arg) {
        JNIEnv* env = Env();
        jclass r = Recorder();
        jmethodID m =
            env->GetStaticMethodID(r, "answer", "(Ljava/lang/String;Ljava/lang/String;)V");
        jstring a = env->NewStringUTF(method.c_str());
        jstring b = env->NewStringUTF(arg.c_str());
        env->CallStaticVoidMethod(r, m, a, b);
        env->DeleteLocalRef(a);
        env->DeleteLocalRef(b);
        env->DeleteLocalRef(r);
    }
    // Blocks until the Java side has handed over its answers. They are then only waiting in the
    // game's queue: no callback has run until frames are stepped.
    void Await() {
        JNIEnv* env = Env();
        jclass r = Recorder();
        env->CallStaticVoidMethod(r, env->GetStaticMethodID(r, "awaitAnswers", "()V"));
        env->DeleteLocalRef(r);
    }
    int LivePayments() {
        JNIEnv* env = Env();
        jclass r = Recorder();
        const jint live =
            env->CallStaticIntMethod(r, env->GetStaticMethodID(r, "livePayments", "()I"));
        env->DeleteLocalRef(r);
        return live;
    }
    // The calls the host classes got since the last take.
    std::vector<std::string> Take() {
        JNIEnv* env = Env();
        jclass r = Recorder();
        auto s = static_cast<jstring>(env->CallStaticObjectMethod(
            r, env->GetStaticMethodID(r, "take", "()Ljava/lang/String;")));
        const char* chars = env->GetStringUTFChars(s, nullptr);
        // Copied before the release, because the character pointer is not valid after it.
        std::string all = chars;
        env->ReleaseStringUTFChars(s, chars);
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(r);
        std::vector<std::string> out;
        // Splits at line ends. For "a\nb" the first pass takes "a" and moves start to 2, the
        // second finds no line end and takes "b" up to the length, 3. An empty text gives an empty
        // list, and a closing line end adds no empty entry.
        for (size_t start = 0; start < all.size();) {
            size_t end = all.find('\n', start);
            if (end == std::string::npos)
                end = all.size();
            out.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }

private:
    // The VM pointer is kept and not a JNIEnv, since an environment is valid only on the thread it
    // belongs to.
    JavaVM* vm_;
};

class JvmHost : public PlatformTest {
protected:
    void SetUp() override {
        // The skip leaves SetUp before anything is built, so java and jni stay null and TearDown
        // has to cope with that.
        if (kSanitized)
            GTEST_SKIP() << "the Java VM's own use of signals does not run under the sanitizers";
        PlatformTest::SetUp();
        std::string why;
        vm = ember::JniHost::StartJvm(EMBER_TEST_HOST_CLASSES, why);
        ASSERT_NE(vm, nullptr) << why;
        java = std::make_unique<Java>(vm);
        jni = std::make_unique<ember::JniHost>(vm, std::string(kPackage) + ".HostMessage");
        ASSERT_TRUE(jni->Receiving());
        StartOn(jni.get());
        // Drops the calls made while the game started, so a test sees only its own.
        java->Take();
    }
    void TearDown() override {
        // The Java threads finish answering while the game and the bridge still exist. The bridge
        // goes last, after the base teardown, because the game was given a plain pointer to it.
        if (java)
            java->Await();
        PlatformTest::TearDown();
        jni.reset();
    }
    void StartOn(ember::Host* h) {
        ember::EngineConfig ec;
        ec.dataDir = (dir / "data").string();
        engine = std::make_unique<ember::Engine>(ec);
        engine->camera.pixelWidth = 1920;
        engine->camera.pixelHeight = 1080;
        GameOptions options = Options(h);
        options.packageName = kPackage;
        game = std::make_unique<Game>(*engine, options);
        Frames(1);  // the splash ends at once, dropping the app-open advert
        ASSERT_TRUE(game->InMainScene());
    }
    // The Java threads have answered and the game's queue has run what they sent.
    void Settle() {
        // The order matters: frames stepped before the wait could pass before an answer had
        // reached the queue.
        java->Await();
        Frames(3);
    }

    JavaVM* vm = nullptr;
    std::unique_ptr<Java> java;
    std::unique_ptr<ember::JniHost> jni;
};

TEST_F(JvmHost, TheBridgeMakesEveryHostObjectAndCallsTheirStaticMethods) {
    Stop();
    java->Take();
    // Uses the same bridge for a second game, so the list below is one complete start, ending with
    // the app-open advert dropped at the splash.
    StartOn(jni.get());
    EXPECT_EQ(java->Take(),
              (std::vector<std::string>{
                  "new InterstitialAD", "new RewardAD", "new GpPayment", "new Firebase",
                  "new AdjustAnalytics", "new AppOpenAD", "new NativeADLeft", "new NativeADRight",
                  "new NativeADBanner", "new MainActivity", "AppOpenAD.NotShowAppOpenAD()"}));
    LocalDataMgr::Ins->SetMaxGameDay(9);
    AllSdkManager::Ins->ShowRankList();
    ADSdkManager::Instance->ShowBannerAD();
    ADSdkManager::Instance->HideRightNativeAD();
    EXPECT_EQ(java->Take(),
              (std::vector<std::string>{"GpPayment.submitScore(9)", "GpPayment.showLeaderboard()",
                                        "NativeADBanner.ShowAD()", "NativeADRight.DestroyAD()"}));
}

TEST_F(JvmHost, TwoRewardAnswersInARowRunOneCallback) {
    int granted = 0, notReady = 0;
    java->Queue("queueReward", "java-ad-1");
    ADSdkManager::Instance->ShowRewardAD([&] { ++granted; }, [&] { ++notReady; });
    // This answer and the queued one are both in before any frame runs. The first takes the
    // callbacks with it, so the second has nothing left to run.
    java->Answer("OnRewardCallbackFromJava", "java-ad-1");  // the host says it twice
    java->Await();
    EXPECT_EQ(granted, 0);  // nothing before the game's queue runs
    Settle();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(notReady, 0);
    EXPECT_EQ(java->Take(), (std::vector<std::string>{"RewardAD.ShowAD()"}));
    // An empty answer is "not ready".
    java->Queue("queueReward", "");
    ADSdkManager::Instance->ShowRewardAD([&] { ++granted; }, [&] { ++notReady; });
    Settle();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(notReady, 1);
}

TEST_F(JvmHost, AFailedPurchaseThenASuccessCreditsThePendingItemAndAStraySuccessNothing) {
    StorePanel::Ins->Show();
    java->Take();
    // 101 is 160 stones and 10 more in the shipped store.
    java->Queue("queuePay", "");
    StorePanel::Ins->items[1]->buyBtn->Click();
    Settle();
    EXPECT_EQ(Stones(), 0);
    EXPECT_TRUE(ember::Log::Contains("购买商品失败"));
    java->Answer("OnPayCallback", "199ms");  // the service succeeds later after all
    Settle();
    // The failed answer did not clear the pending item, so the late success still credits it: 160
    // + 10 = 170.
    EXPECT_EQ(Stones(), 170);
    EXPECT_EQ(java->Take(),
              (std::vector<std::string>{"new GpPayment", "GpPayment.StartPay(\"199ms\")",
                                        "Firebase.SendEvent(\"BuyItem199\")",
                                        "AdjustAnalytics.SendEvent(\"by199b\")"}));
    // A success with nothing pending: the analytics go out, nothing is credited.
    java->Answer("OnPayCallback", "199ms");
    Settle();
    EXPECT_EQ(Stones(), 170);
    // The two calls are the analytics events, one for each service.
    EXPECT_EQ(java->Take().size(), 2u);
    // Any text from the host, however odd, is read safely and credits nothing.
    java->Answer("OnPayCallback", std::string(200000, 'z'));
    java->Answer("OnRewardCallbackFromJava", "\xF0\x9F\x94\xA5 ember");
    java->Answer("NoSuchMethod", "x");
    Settle();
    EXPECT_EQ(Stones(), 170);
    EXPECT_TRUE(ember::Log::Contains("========Firebase内购商品zzz"));
    EXPECT_TRUE(ember::Log::Contains("host: the game has no method NoSuchMethod"));
}

TEST_F(JvmHost, EachPurchaseLetsTheLastPaymentObjectGo) {
    StorePanel::Ins->Show();
    for (int i = 0; i < 3; ++i) {
        java->Queue("queuePay", "199ms");
        StorePanel::Ins->items[1]->buyBtn->Click();
        Settle();
    }
    EXPECT_EQ(Stones(), 3 * 170);
    // The start made one payment object and each of the three purchases another, four in all, so a
    // count of one means the earlier ones were released.
    EXPECT_EQ(java->LivePayments(), 1);  // the last purchase's, for the leaderboard
    java->Take();
    AllSdkManager::Ins->ShowRankList();
    // No "new GpPayment" appears: the leaderboard uses the object that the last purchase left.
    EXPECT_EQ(java->Take(), (std::vector<std::string>{"GpPayment.showLeaderboard()"}));
}

TEST_F(JvmHost, EventsWithAndWithoutKeyReachBothServices) {
    const std::string code = ADSdkManager::Instance->eventCodeDic.at(GaEventType::GameNewDay);
    const std::string store = ADSdkManager::Instance->eventCodeDic.at(GaEventType::OpenStorePanel);
    ADSdkManager::Instance->Event_Normal(GaEventType::GameNewDay, "GameDay", "5");
    ADSdkManager::Instance->Event_Normal(GaEventType::OpenStorePanel);
    // The unquoted null shows that a missing key or value reaches Java as a null reference and not
    // as an empty string.
    EXPECT_EQ(java->Take(),
              (std::vector<std::string>{
                  "AdjustAnalytics.SendEventWithParameter(\"" + code + "\", \"GameDay\", \"5\")",
                  "Firebase.SendEventWithParameter(\"GameNewDay\", \"GameDay\", \"5\")",
                  "AdjustAnalytics.SendEventWithParameter(\"" + store + "\", null, null)",
                  "Firebase.SendEvent(\"OpenStorePanel\")"}));
}

TEST_F(JvmHost, MissingClassesAndMethodsAreLoggedNotFatal) {
    EXPECT_EQ(jni->CreateObject("com.emberdeck.testhost.NoSuchClass"), ember::kNoHostObject);
    const ember::HostObject ad = jni->CreateObject("com.emberdeck.testhost.RewardAD");
    ASSERT_NE(ad, ember::kNoHostObject);
    // The method is looked up by a signature built from the arguments. One string gives
    // (Ljava/lang/String;)V, which the class lacks, though it does have ShowAD without arguments.
    EXPECT_FALSE(jni->CallStatic(ad, "ShowAD", {std::string("an argument it does not take")}));
    EXPECT_FALSE(jni->CallStatic(12345, "ShowAD", {}));
    EXPECT_TRUE(ember::Log::Contains("no class com.emberdeck.testhost.NoSuchClass"));
    EXPECT_TRUE(ember::Log::Contains("has no static void ShowAD(Ljava/lang/String;)V"));
    // A bridge class without the native method: the host cannot answer, and says so.
    ember::JniHost deaf(vm, "com.emberdeck.testhost.RewardAD");
    EXPECT_FALSE(deaf.Receiving());
}

TEST(JniText, AnyBytesAndAnyJavaStringConvertSafely) {
    // Each byte that cannot be part of valid UTF-8 turns into its own U+FFFD, so the overlong pair
    // gives two and the encoded surrogate three. The literal with \xFF is split because the b
    // after it would otherwise be read as another hex digit. The nul case passes its length, as
    // the text would end at the nul without it.
    const std::pair<std::string, std::u16string> cases[] = {
        {"ember", u"ember"},
        {"\xE7\x81\xAB", u"\u706B"},
        {"\xF0\x9F\x94\xA5", u"\U0001F525"},
        {"a\xFF"
         "b",
         u"a\uFFFD"
         u"b"},
        {"\xC0\x80", u"\uFFFD\uFFFD"},            // an overlong nul
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate written as UTF-8
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& [utf8, utf16] : cases)
        EXPECT_EQ(ember::JniHost::Utf16(utf8), utf16) << utf8;
    // Backwards, the two UTF-16 units of U+1F525 must join into one four-byte sequence.
    EXPECT_EQ(ember::JniHost::Utf8(u"\U0001F525 \u706B"), "\xF0\x9F\x94\xA5 \xE7\x81\xAB");
    // A surrogate without its partner has no UTF-8 form, so it becomes U+FFFD, which is EF BF BD
    // in bytes.
    EXPECT_EQ(ember::JniHost::Utf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace emberdeck::test
