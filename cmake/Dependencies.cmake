# Every library comes from Debian's packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(Threads REQUIRED)
# Debian's BulletConfig.cmake is broken; CMake's own module works.
find_package(Bullet REQUIRED MODULE)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

add_library(bullet_system INTERFACE)
target_include_directories(bullet_system SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_system INTERFACE ${BULLET_LIBRARIES})

add_library(stb_system INTERFACE)
target_include_directories(stb_system SYSTEM INTERFACE /usr/include/stb)

if(TURNBUCKLE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TURNBUCKLE_BENCH)
  find_package(benchmark REQUIRED)
endif()
