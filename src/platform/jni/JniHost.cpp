#include "platform/jni/JniHost.h"

#include <algorithm>
#include <mutex>

#include <fmt/core.h>
#include <jni.h>

#include "BuildSettings.h"

namespace qv {
namespace {

// The virtual machine calls plain functions, so what they share with the host object has to be global.
JavaVM* machine = nullptr;
jclass utilities = nullptr;
std::mutex listenerInUse;
Host::Listener hostListener;

void relay(std::string_view callback) {
    const std::lock_guard lock(listenerInUse);
    if (hostListener) hostListener(callback);
}

// A Java exception must not be left pending, and the game has no use for it.
bool threw(JNIEnv& java) {
    const bool pending = java.ExceptionCheck();
    java.ExceptionClear();
    return pending;
}

// A thread that Java does not know yet stays attached until it ends.
JNIEnv* environment() {
    struct Attachment {
        ~Attachment() { machine->DetachCurrentThread(); }
    };
    void* java = nullptr;
    if (machine->GetEnv(&java, JNI_VERSION_1_6) == JNI_EDETACHED &&
        machine->AttachCurrentThread(&java, nullptr) == JNI_OK) {
        thread_local const Attachment attachment;
    }
    return static_cast<JNIEnv*>(java);
}

// Texts cross as bytes, because JNI's own conversions speak a dialect of UTF-8 that garbles emoji.
jobject toJava(JNIEnv& java, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = java.NewByteArray(length);
    if (!bytes) return nullptr;
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = java.FindClass("java/lang/String");
    return java.NewObject(string, java.GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes,
                          java.NewStringUTF("UTF-8"));
}

std::optional<std::string> fromJava(JNIEnv& java, jobject string) {
    if (!string) return "";
    jmethodID getBytes = java.GetMethodID(java.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(java.CallObjectMethod(string, getBytes, java.NewStringUTF("UTF-8")));
    if (threw(java)) return std::nullopt;
    std::string text(java.GetArrayLength(bytes), '\0');
    java.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::optional<std::string> invoke(JNIEnv& java, const std::string& name, const std::string& signature,
                                  std::string_view argument) {
    jmethodID method = java.GetStaticMethodID(utilities, name.c_str(), signature.c_str());
    if (threw(java)) return std::nullopt;
    const jvalue parameter{.l = signature.starts_with("()") ? nullptr : toJava(java, argument)};
    if (threw(java)) return std::nullopt;

    jobject result = nullptr;
    if (signature.ends_with('V')) {
        java.CallStaticVoidMethodA(utilities, method, &parameter);
    } else {
        result = java.CallStaticObjectMethodA(utilities, method, &parameter);
    }
    return threw(java) ? std::nullopt : fromJava(java, result);
}

// Only while it loads the library does JNI search with the application's own class loader.
void findUtilities(JNIEnv& java) {
    auto name = fmt::format("{}.{}", settings::hostPackage, settings::hostUtilsClass);
    std::ranges::replace(name, '.', '/');
    jclass found = java.FindClass(name.c_str());
    if (!threw(java)) utilities = static_cast<jclass>(java.NewGlobalRef(found));
}

} // namespace

std::optional<std::string> JniHost::call(std::string_view method, std::string_view signature,
                                         std::string_view argument) {
    constexpr int localReferences = 16;
    JNIEnv* java = utilities ? environment() : nullptr;
    if (!java || java->PushLocalFrame(localReferences) != JNI_OK) return std::nullopt;
    auto answer = invoke(*java, std::string(method), std::string(signature), argument);
    java->PopLocalFrame(nullptr);
    return answer;
}

void JniHost::setListener(Listener listener) {
    const std::lock_guard lock(listenerInUse);
    hostListener = std::move(listener);
}

} // namespace qv

// QV_NATIVE comes from the build, which knows the activity's package and class.
extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* loader, void*) {
    qv::machine = loader;
    qv::findUtilities(*qv::environment());
    return JNI_VERSION_1_6;
}

JNIEXPORT void QV_NATIVE(bannerReady)(JNIEnv*, jobject) {}

JNIEXPORT void QV_NATIVE(videoReady)(JNIEnv*, jobject) {
    qv::relay("videoReady");
}

JNIEXPORT void QV_NATIVE(videoReward)(JNIEnv*, jobject) {
    qv::relay("videoReward");
}

} // extern "C"
