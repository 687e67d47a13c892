# The design tables and the texts: the generator scripts, the two packers, and the check.

set(TABLES_DIR ${CMAKE_SOURCE_DIR}/content/tables)
set(TEXT_DIR ${CMAKE_SOURCE_DIR}/content/text)
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated_content)
set(CONTENT_TOOLS ${CMAKE_SOURCE_DIR}/tools/content)
set(run_python ${Python3_EXECUTABLE} -B)

file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS ${TABLES_DIR}/*.csv ${TABLES_DIR}/*.py)
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${TEXT_DIR}/*.csv)
# This file changes when a source is deleted, which no remaining source would show.
file(CONFIGURE OUTPUT ${GENERATED_DIR}/sources.txt CONTENT "${table_sources};${text_sources}")

saltwind_program(pack-tables FROM tools/tables USES config)

add_custom_command(OUTPUT ${GENERATED_DIR}/generated.stamp
    COMMAND ${run_python} ${CONTENT_TOOLS}/generate.py ${TABLES_DIR} ${GENERATED_DIR} ${ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/generated.stamp
    DEPENDS ${table_sources} ${GENERATED_DIR}/sources.txt ${CONTENT_TOOLS}/generate.py
            ${CONTENT_TOOLS}/sources.py
    COMMENT "Generating tables" VERBATIM)

add_custom_command(OUTPUT ${ASSETS_DIR}/Config/Config.data
    COMMAND pack-tables ${ASSETS_DIR}/Config/Config.data ${TABLES_DIR} ${GENERATED_DIR}/tables
    DEPENDS pack-tables ${GENERATED_DIR}/generated.stamp
    COMMENT "Packing tables" VERBATIM)

add_custom_command(OUTPUT ${ASSETS_DIR}/Localization/Localization.txt
    COMMAND ${run_python} ${CONTENT_TOOLS}/pack_texts.py ${ASSETS_DIR}/Localization ${TEXT_DIR}
            ${GENERATED_DIR}/text
    DEPENDS ${text_sources} ${GENERATED_DIR}/generated.stamp ${CONTENT_TOOLS}/pack_texts.py
            ${CONTENT_TOOLS}/hong_kong.py
    COMMENT "Packing texts" VERBATIM)

set(content_folders ${CMAKE_SOURCE_DIR}/content ${GENERATED_DIR} ${ASSETS_DIR})

add_custom_command(OUTPUT ${GENERATED_DIR}/checked.stamp
    COMMAND ${run_python} ${CONTENT_TOOLS}/check_tables.py ${content_folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/checked.stamp
    DEPENDS ${ASSETS_DIR}/Config/Config.data ${ASSETS_DIR}/Localization/Localization.txt
            ${CONTENT_TOOLS}/check_tables.py ${CONTENT_TOOLS}/content.py
            ${CONTENT_TOOLS}/dungeon_solver.py
    COMMENT "Checking tables" VERBATIM)

add_custom_target(tables DEPENDS ${GENERATED_DIR}/checked.stamp)
add_dependencies(assets tables)

add_custom_target(check-assets ALL
    COMMAND ${run_python} ${CONTENT_TOOLS}/check_assets.py ${content_folders}
    COMMENT "Checking that all named art and sound exists" VERBATIM)
add_dependencies(check-assets assets)

enable_testing()
add_test(NAME content_tools
    COMMAND ${run_python} ${CMAKE_SOURCE_DIR}/tests/content/content_tools_test.py
            $<TARGET_FILE:pack-tables> ${content_folders})
