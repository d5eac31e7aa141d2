# All libraries come from Debian packages; nothing is vendored or downloaded by the build.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# Recast/Detour ship neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(jv_recast INTERFACE)
target_include_directories(jv_recast SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(jv_recast INTERFACE "${DETOUR_CROWD_LIBRARY}" "${DETOUR_LIBRARY}" "${RECAST_LIBRARY}")

# Dear ImGui's GL back end is compiled from the package's own source, for OpenGL ES 3.
set(JV_IMGUI_BACKEND_DIR /usr/share/doc/libimgui-dev/examples/backends)

if(JV_BUILD_TESTS)
    find_package(GTest CONFIG REQUIRED)
    find_package(benchmark CONFIG REQUIRED)
    include(GoogleTest)
endif()
