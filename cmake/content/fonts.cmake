# The fonts are copied from the system's packages, so that the assets folder is complete.

function(add_font role file)
    find_file(FONT_${role} ${file} REQUIRED PATHS /usr/share/fonts
              PATH_SUFFIXES opentype/league-spartan opentype/cabin truetype/wqy)
    configure_file(${FONT_${role}} ${ASSETS_DIR}/fonts/${role} COPYONLY)
endfunction()

add_font(display LeagueSpartan-ExtraBold.otf)
add_font(body Cabin-Bold.otf)
add_font(chinese wqy-microhei.ttc)
