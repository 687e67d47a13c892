# The game, and the driver that plays it for the journeys and the gallery.

saltwind_program(saltwind FROM src/app/main.cpp USES game)
add_dependencies(saltwind assets)

# The driver's hands and eyes, and the gallery's way to every page, also serve the benchmarks.
saltwind_library(driver FROM tests/drive/*.cpp tests/gallery USES game)
target_include_directories(driver_objects PUBLIC ${CMAKE_SOURCE_DIR}/tests)

saltwind_program(saltwind-drive FROM tests/drive/*/*.cpp USES driver)
set_source_files_properties(tests/drive/script/script.cpp PROPERTIES
    COMPILE_DEFINITIONS LATE_GAME_SAVE="${CMAKE_SOURCE_DIR}/bench/late_game.json")
add_dependencies(saltwind-drive assets)

find_package(benchmark REQUIRED)
saltwind_program(saltwind-bench FROM bench USES driver benchmark::benchmark)
set_source_files_properties(bench/bench.cpp PROPERTIES
    COMPILE_DEFINITIONS LATE_GAME_SAVE="${CMAKE_SOURCE_DIR}/bench/late_game.json")
add_dependencies(saltwind-bench assets)

add_test(NAME Driver COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/drive/driver_test.py
                             $<TARGET_FILE:saltwind-drive>)

# tests/journeys/cards/level_up.drive is the test Journey.cards/level_up.
file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/journeys
     tests/journeys/*.drive)
foreach(journey ${journeys})
    string(REPLACE ".drive" "" name ${journey})
    add_test(NAME Journey.${name}
             COMMAND saltwind-drive run ${CMAKE_SOURCE_DIR}/tests/journeys/${journey})
endforeach()

# A newcomer's first hour in the other languages too, whose words the guide's arrows must leave
# readable as well.
foreach(language cn hk)
    add_test(NAME Journey.guide/newcomer.${language}
             COMMAND saltwind-drive --lang ${language}
                     run ${CMAKE_SOURCE_DIR}/tests/journeys/guide/newcomer.drive)
endforeach()
# And in a small window, where the arrows lie on other buildings than in a large one.
add_test(NAME Journey.guide/newcomer.small
         COMMAND saltwind-drive --size 1280x720
                 run ${CMAKE_SOURCE_DIR}/tests/journeys/guide/newcomer.drive)

# The journeys against a server in a process of its own, with two games where they need it.
add_test(NAME Journey.online
         COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tests/journeys/online/journeys.py)
set_property(TEST Journey.online PROPERTY ENVIRONMENT
             SALTWIND_DRIVE=$<TARGET_FILE:saltwind-drive>
             SALTWIND_SERVER=$<TARGET_FILE:saltwind-server>)

# The bot plays the whole voyage, which has to keep to the pacing targets, three times a day and
# once a day, from a winter start and, with another seed, a summer one.
add_test(NAME Campaign
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/content/pacing.py
                 $<TARGET_FILE:saltwind-drive> --seeds 1 --dates 2027-01-04 --daily --jobs 2)
add_test(NAME Campaign.summer
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/content/pacing.py
                 $<TARGET_FILE:saltwind-drive> --seeds 2 --dates 2027-06-14 --daily --jobs 2)
# Voyages to island 41 that once went wrong on island 40. In two the island battles' run held the
# bot: three times a day, a visit ended with the run alone left, its whole roster fallen; once a
# day, a crew stayed eleven days for it. In the third, a lucky frequent crew passed island 39's
# gate on a morning visit and came to island 40 before day 25.
add_test(NAME Campaign.island40
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/content/pacing.py
                 $<TARGET_FILE:saltwind-drive> --seeds 1 6 11 --scattered --daily --online --to 41
                 --jobs 2)
set_tests_properties(Campaign Campaign.summer Campaign.island40
                     PROPERTIES TIMEOUT 3600 COST 1000 PROCESSORS 2)
# Frequent crews that once came to island 10 on the second morning, a visit ahead of their window:
# online, the welcome gift's premium draw had made each crew stronger from the first sitting.
add_test(NAME Campaign.island10
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/content/pacing.py
                 $<TARGET_FILE:saltwind-drive> --seeds 12 22 44 --scattered --online --to 11
                 --jobs 2)
set_tests_properties(Campaign.island10 PROPERTIES PROCESSORS 2)
# The luckiest frequent crew seen, which once climbed island 79's rungs in two and a half days and
# came to island 80 a few hours before day 130.
add_test(NAME Campaign.lucky
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/content/pacing.py
                 $<TARGET_FILE:saltwind-drive> --seeds 11 --scattered --jobs 1)
set_tests_properties(Campaign.lucky PROPERTIES TIMEOUT 3600 COST 1000)
# A voyage that once met a wall on the ladder: once a day, online, the crew stayed eight days on
# island 56, three of them at one rung whose crew had drawn two of the strongest rivals.
add_test(NAME Campaign.walls
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/content/pacing.py
                 $<TARGET_FILE:saltwind-drive> --seeds 2 --scattered --daily --online --to 57
                 --jobs 2)
set_tests_properties(Campaign.walls PROPERTIES TIMEOUT 3600 COST 1000 PROCESSORS 2)
# A newcomer plays the first islands with the tutorial on, reading it, by taps.
add_test(NAME Campaign.guide
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/content/pacing.py
                 $<TARGET_FILE:saltwind-drive> --seeds 1 2 --guide)

# Each language is tried on another shape of screen. A gallery plays as many games at once as the
# processors that it claims from ctest, so that a parallel run does not take the machine twice over.
function(add_gallery language size)
    add_test(NAME Gallery.${language}
             COMMAND saltwind-drive --lang ${language} --size ${size}
                     gallery gallery/${language} --jobs 4)
    set_tests_properties(Gallery.${language} PROPERTIES PROCESSORS 4)
endfunction()

add_gallery(en 1920x1080)
add_gallery(cn 1024x768)
add_gallery(hk 1260x540)

add_test(NAME Monkey COMMAND saltwind-drive monkey --steps 3000)

add_test(NAME Faults COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/faults/faults_test.py
                             $<TARGET_FILE:saltwind-drive> 10)

# The real game in windows under Xvfb, with a window manager and without one, pressing F11.
add_test(NAME Window.full_screen
         COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tests/engine/window/full_screen_test.py
                 $<TARGET_FILE:saltwind> $<TARGET_FILE:saltwind-drive>)
