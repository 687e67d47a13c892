# The guide's script is checked against the texts and layouts, and copied as it is.
add_custom_target(guide
    COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/bake_guide.py
            ${CMAKE_SOURCE_DIR} ${ASSETS_DIR}
    COMMENT "Checking the guide")
add_dependencies(guide tables)
add_dependencies(assets guide)
