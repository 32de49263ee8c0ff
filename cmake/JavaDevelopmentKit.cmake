# The app's Java side runs on JDK 17 (openjdk-17-jdk-headless), pinned: jni.h, javac and the VM
# all come from it, whatever other JDK the machine has. JNI's types come from its jni.h, as the
# NDK's do on a device; the engine's Java calls and the platform stand-ins both use them.
set(ICETREATS_JDK_HOME /usr/lib/jvm/java-17-openjdk-amd64 CACHE PATH "The JDK 17 the Java side builds and runs on")
find_path(ICETREATS_JNI_INCLUDE_DIR jni.h PATHS ${ICETREATS_JDK_HOME}/include NO_DEFAULT_PATH REQUIRED)
find_program(ICETREATS_JAVAC javac PATHS ${ICETREATS_JDK_HOME}/bin NO_DEFAULT_PATH REQUIRED)
find_library(ICETREATS_LIBJVM jvm PATHS ${ICETREATS_JDK_HOME}/lib/server NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${ICETREATS_JAVAC} -version OUTPUT_VARIABLE javac_version ERROR_VARIABLE javac_version)
if(NOT javac_version MATCHES "javac 17\\.")
  message(FATAL_ERROR "The Java side needs JDK 17's javac; ${ICETREATS_JAVAC} is: ${javac_version}")
endif()
set(ICETREATS_JNI_INCLUDE_DIRS ${ICETREATS_JNI_INCLUDE_DIR} ${ICETREATS_JNI_INCLUDE_DIR}/linux)
