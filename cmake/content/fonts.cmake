# The fonts are copied from the system's packages, so that the assets folder is complete.

function(add_font role file)
    find_file(FONT_${role} ${file} REQUIRED PATHS /usr/share/fonts
              PATH_SUFFIXES opentype/league-spartan opentype/cabin truetype/wqy)
    configure_file(${FONT_${role}} ${ASSETS_DIR}/fonts/${role} COPYONLY)
endfunction()

add_font(display LeagueSpartan-ExtraBold.otf)
add_font(body Cabin-Bold.otf)
add_font(chinese wqy-microhei.ttc)

# Every character of the texts has its measures and distance field made here, in the fonts that
# draw it: a page in Chinese would otherwise make dozens of fields in its opening frame. The baker
# shares the game's own code for them, optimised even in a quick build, and runs again whenever a
# text, a font or that code changes.
add_executable(saltwind-fields tools/fields/bake_fields.cpp src/engine/text/distance_field.cpp
               src/engine/text/field_pack.cpp src/engine/text/glyph_source.cpp)
target_link_libraries(saltwind-fields PRIVATE base PkgConfig::Sdl PkgConfig::Zstd)
target_compile_options(saltwind-fields PRIVATE -O2)
set_target_properties(saltwind-fields PROPERTIES UNITY_BUILD OFF)

set(fields ${ASSETS_DIR}/fonts/fields)
add_custom_command(OUTPUT ${fields}
    COMMAND saltwind-fields ${ASSETS_DIR}/fonts ${ASSETS_DIR}/Localization ${fields}
    DEPENDS saltwind-fields ${ASSETS_DIR}/Localization/Localization.txt
            ${FONT_display} ${FONT_body} ${FONT_chinese}
    COMMENT "Baking the letters" VERBATIM)
add_custom_target(fields DEPENDS ${fields})
add_dependencies(assets fields)
