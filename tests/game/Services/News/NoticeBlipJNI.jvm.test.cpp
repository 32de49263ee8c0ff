#include "Services/News/NoticeBlipJNI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Services/System/ZoSystemFunctionJNI.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using OlderBridgesTest = testsupport::WithJavaSide<testsupport::EngineFixture>;

// The news pop-up and the older system object: the Java side binds and unbinds them in any order.
struct OlderBridge {
    const char* service;
    std::function<bool()> isBound;
    std::function<void(JNIEnv*, jobject)> nativeInit;
};

const OlderBridge kBridges[] = {
    {"notice", [] { return NoticeBlipJNI::getInstance()->isBound(); },
     Java_com_common_android_noticeburst_NoticeBurst_nativeInit},
    {"olderSystem", [] { return ZoSystemFunctionJNI::getInstance()->isBound(); },
     Java_com_common_android_jni_ZoSystemFunction_nativeInit},
};

TEST_F(OlderBridgesTest, BindAtTheAppsStartAndLetGoOnDestroyInAnyOrder) {
    // A destroy before anything was bound is harmless.
    Java_com_common_android_noticeburst_NoticeBurst_nativeDestroy(env, nullptr);
    Java_com_common_android_jni_ZoSystemFunction_nativeDestroy(env, nullptr);

    makeServices();
    // The permission bridge traces its set-up; binding and letting go of these must log nothing.
    engine::LogSink::clear();
    for (const OlderBridge& bridge : kBridges) {
        SCOPED_TRACE(bridge.service);
        EXPECT_TRUE(bridge.isBound());
        android::JavaLocalFrame frame(env);
        jobject object = app->getService(bridge.service);
        jweak weak = env->NewWeakGlobalRef(object);
        // Bound twice, destroyed twice: the second set-up replaces the first and the Java side
        // may collect the object once the bridge has let it go.
        bridge.nativeInit(env, env->NewLocalRef(object));
        fire(bridge.service, "destroy");
        fire(bridge.service, "destroy");
        EXPECT_FALSE(bridge.isBound()) << "a fresh bridge, without a Java object";
        env->DeleteLocalRef(object);
        jclass appClass = env->GetObjectClass(app->getObject());
        const std::string type = bridge.service == std::string("notice") ? "Lcom/common/android/noticeburst/NoticeBurst;"
                                                                         : "Lcom/common/android/jni/ZoSystemFunction;";
        env->SetObjectField(app->getObject(), env->GetFieldID(appClass, bridge.service, type.c_str()), nullptr);
        EXPECT_TRUE(collected(weak));
        env->DeleteWeakGlobalRef(weak);
    }
    EXPECT_TRUE(log.records().empty());
}

}  // namespace
