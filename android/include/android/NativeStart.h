#pragma once

#include <jni.h>

// The game's native start entry. The glue calls it once per process, when the game's native
// side starts and before the launch hook, with the JNI environment (null while no Java VM runs)
// and the Java object that started the game. The game library defines it.
extern "C" JNIEXPORT void JNICALL iceTreatsNativeStart(JNIEnv* env, jobject javaObject);
