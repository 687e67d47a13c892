# Skeletons and particle presets. The script is quick and rewrites only what changed.
add_custom_target(animations
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/bake_animation.py
            ${CMAKE_SOURCE_DIR}/content ${ASSETS_DIR}
    COMMENT "Baking skeletons and particles")
add_dependencies(assets animations)
