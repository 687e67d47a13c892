# The conquest's level maps are read as they are; the tests prove each one can be won.
file(GLOB conquest_maps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/conquest/*.xml)
add_custom_target(conquest-maps
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}/conquest
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${conquest_maps} ${ASSETS_DIR}/conquest
    COMMENT "Copying the conquest's maps")
add_dependencies(assets conquest-maps)
