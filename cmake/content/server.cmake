# The files of the content server are served as they are written.

file(GLOB server_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/server/*)
list(TRANSFORM server_files REPLACE ".*/" "${ASSETS_DIR}/Server/" OUTPUT_VARIABLE served_files)
add_custom_command(OUTPUT ${served_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}/Server
    COMMAND ${CMAKE_COMMAND} -E copy ${server_files} ${ASSETS_DIR}/Server
    DEPENDS ${server_files}
    COMMENT "Copying the content server's files")
add_custom_target(server_content DEPENDS ${served_files})
add_dependencies(assets server_content)
