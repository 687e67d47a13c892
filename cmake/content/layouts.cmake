# The layouts are checked against the baked pictures and texts, and copied as they are.
add_custom_target(layouts
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/bake_layouts.py
            ${CMAKE_SOURCE_DIR} ${ASSETS_DIR}
    COMMENT "Checking layouts")
add_dependencies(layouts art tables)
add_dependencies(assets layouts)

saltwind_program(saltwind-preview FROM tools/preview USES engine config)
add_dependencies(saltwind-preview layouts)
