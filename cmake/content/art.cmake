# content/art becomes atlases. The baker itself knows what has changed, so it runs on every build.

add_executable(saltwind-atlas tools/art/atlas_tool.cpp)
target_link_libraries(saltwind-atlas PRIVATE PkgConfig::Sdl PkgConfig::Zstd)
target_compile_options(saltwind-atlas PRIVATE -O2)

add_custom_target(art
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/art/bake_art.py
            ${CMAKE_SOURCE_DIR}/content/art ${ASSETS_DIR}/art
            --state ${CMAKE_BINARY_DIR}/art.state --tool $<TARGET_FILE:saltwind-atlas>
    DEPENDS saltwind-atlas
    COMMENT "Baking art")
add_dependencies(assets art)

enable_testing()
add_test(NAME ArtBaker
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/art/bake_art_test.py
            $<TARGET_FILE:saltwind-atlas>)
