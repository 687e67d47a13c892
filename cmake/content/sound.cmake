# Tunes and effect recipes become assets/Sounds/*.wav.
file(GLOB sound_sources CONFIGURE_DEPENDS content/sound/*)
add_custom_command(
    OUTPUT sounds.stamp
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/bake_sound.py
            ${CMAKE_SOURCE_DIR}/content/sound ${ASSETS_DIR}/Sounds
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS tools/bake_sound.py content/sound ${sound_sources}
    COMMENT "Baking sounds")
add_custom_target(sounds DEPENDS sounds.stamp)
add_dependencies(assets sounds)
