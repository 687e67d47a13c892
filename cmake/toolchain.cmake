# Compiler settings, libraries, and the two functions that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Saves, prices and replays depend on exact arithmetic, hence no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_compile_definitions(_GLIBCXX_ASSERTIONS FMT_SHARED _REENTRANT)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # With optimisation on, g++ 12 raises these inside correct uses of the standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                        -Wno-stringop-overflow -Wno-stringop-overread)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so several work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Base REQUIRED IMPORTED_TARGET fmt spdlog zlib libcrypto)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer glesv2)
# The window asks the X display itself what size it has, where SDL's own count can be wrong.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The mixer's own dependencies ask for feature macros that would void the precompiled header.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Stores REQUIRED IMPORTED_TARGET sqlite3 libsodium)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)

include_directories(${CMAKE_SOURCE_DIR}/src)

# One precompiled header for all targets. It holds nothing of ours, so it never goes stale.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional>
    <limits> <map> <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string>
    <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h>)

include(${CMAKE_CURRENT_LIST_DIR}/unity.cmake)

# Adds every .cpp file below the given folders (or the given files) to a target.
function(add_sources target)
    foreach(place ${ARGN})
        if(place MATCHES "\\.cpp$")
            file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${place})
        else()
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${place}/*.cpp)
        endif()
        target_sources(${target} PRIVATE ${found})
        if(CMAKE_UNITY_BUILD)
            compile_in_groups(${target} ${found})
        endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# saltwind_library(name FROM folders... [EXCEPT files...] USES libraries...)
# Pages and components register themselves from their own files, which nothing else refers to.
# A program therefore gets every object of a library, not just those an archive would yield.
function(saltwind_library name)
    cmake_parse_arguments(ARG "" "" "FROM;EXCEPT;USES" ${ARGN})
    add_library(${name}_objects OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    add_sources(${name}_objects ${ARG_FROM})
    if(ARG_EXCEPT)
        list(TRANSFORM ARG_EXCEPT PREPEND ${CMAKE_SOURCE_DIR}/)
        get_target_property(sources ${name}_objects SOURCES)
        list(REMOVE_ITEM sources ${ARG_EXCEPT})
        set_property(TARGET ${name}_objects PROPERTY SOURCES ${sources})
    endif()
    target_link_libraries(${name}_objects PUBLIC ${ARG_USES})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>
                          ${ARG_USES})
endfunction()

# saltwind_program(name FROM folders... USES libraries...)
function(saltwind_program name)
    cmake_parse_arguments(ARG "" "" "FROM;USES" ${ARGN})
    add_executable(${name})
    add_sources(${name} ${ARG_FROM})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

# saltwind_layer(library SEES folders...)
# A layer's include path is a folder of links to the folders of src/ that it may include, and to
# nothing else, so that an include of a layer above it fails to compile.
function(saltwind_layer name)
    cmake_parse_arguments(ARG "" "" "SEES" ${ARGN})
    set(view ${CMAKE_BINARY_DIR}/layers/${name})
    file(GLOB old_links ${view}/*)
    if(old_links)
        file(REMOVE ${old_links})
    endif()
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${ARG_SEES})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    set_property(TARGET ${name}_objects PROPERTY INCLUDE_DIRECTORIES ${view})
endfunction()
