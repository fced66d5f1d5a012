# The web build's libraries: SDL2 and Bullet built for wasm by
# scripts/build-web-libs (TURNBUCKLE_WEB_PREFIX), and Debian's header-only
# libraries through a folder of links. /usr/include itself must never be on the
# include path: glibc's headers there would shadow emscripten's libc.
set(TURNBUCKLE_WEB_PREFIX "" CACHE PATH "SDL2 and Bullet for wasm (scripts/build-web-libs prints it)")
if(NOT TURNBUCKLE_WEB_PREFIX OR NOT EXISTS "${TURNBUCKLE_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "web build: set TURNBUCKLE_WEB_PREFIX to the folder scripts/build-web-libs prints")
endif()
# Emscripten's own SDL2 config would be found first and ask for its downloading port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${TURNBUCKLE_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${TURNBUCKLE_WEB_PREFIX}")

set(web_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_include}")
foreach(dir glm nlohmann fmt spdlog CLI stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "web build: /usr/include/${dir} is missing (run scripts/install-deps)")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${web_include}/${dir}" SYMBOLIC)
endforeach()

function(web_header_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}"
                                           INTERFACE_COMPILE_DEFINITIONS "${ARGN}")
endfunction()
web_header_library(glm::glm)
web_header_library(nlohmann_json::nlohmann_json)
web_header_library(fmt::fmt FMT_HEADER_ONLY)
web_header_library(spdlog::spdlog SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
web_header_library(CLI11::CLI11)
# The browser's WebGL 2 takes the place of libepoxy.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
# The page is built without pthreads (no shared memory in a plain page): the
# code starts no thread there, so there is nothing to link.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

find_package(SDL2 REQUIRED CONFIG NO_DEFAULT_PATH PATHS "${TURNBUCKLE_WEB_PREFIX}")
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED GLOBAL)
  set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2-static)
endif()

find_package(Bullet REQUIRED MODULE)
add_library(bullet_system INTERFACE)
target_include_directories(bullet_system SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_system INTERFACE ${BULLET_LIBRARIES})

add_library(stb_system INTERFACE)
target_include_directories(stb_system SYSTEM INTERFACE "${web_include}/stb")

if(TURNBUCKLE_TESTS)
  # Debian ships GoogleTest's sources; built here with the rest (it names its GTest:: targets).
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  # Not optimised: GoogleTest's own code is not where the tests spend their time.
  foreach(library gtest gtest_main gmock gmock_main)
    target_compile_options(${library} PRIVATE -O0)
  endforeach()
endif()
include(GoogleTest)

# Exceptions are C++ ones (JSON and the command line throw). No tail calls
# (-mtail-call): browsers before Chrome 112, Firefox 121 and Safari 18.2 reject
# a module with one, and nested routines hand over without them (Routine::Resume);
# built without them the game runs as fast (both measured). scripts/pack-web
# refuses a module that has one. The frame loop is one callback per frame (no
# ASYNCIFY). SDL's audio needs two library functions whose names start with
# '$': read from a file, out of the shell's reach.
# clang 14 warns that its experimental coroutines (the web libc++'s) will go:
# known, and the shim in engine/core/CoroutineHeader.h follows when they do.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2
                 -sMAX_WEBGL_VERSION=2
                 "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json")
