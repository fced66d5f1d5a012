# Configures the Android app's native project (android/app/jni) with the host
# compiler against stand-ins for SDL's and Bullet's source trees, so that the
# project cannot rot unseen on machines without the Android NDK.
#   cmake -DROOT=<repository> -DWORK=<scratch folder> -P ConfigureAndroidProject.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${ROOT}/android/app/jni -B ${WORK} -G Ninja
          -DTURNBUCKLE_ROOT=${ROOT}
          -DSDL_SOURCE_DIR=${ROOT}/tests/android/stub-sdl
          -DBULLET_SOURCE_DIR=${ROOT}/tests/android/stub-bullet
  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the Android project does not configure:\n${out}")
endif()

execute_process(COMMAND ninja -C ${WORK} -t targets all OUTPUT_VARIABLE targets)
# The library the activity loads, and a file that must never share a batch
# compiled alone, as on the desktop.
foreach(expected "libmain.so" "engine_audio.dir/audio/Synth.cpp.o")
  string(FIND "${targets}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the configured Android project has no ${expected}")
  endif()
endforeach()
message(STATUS "the Android project configures")
