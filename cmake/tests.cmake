# One test program for each folder of tests/, named after it: tests/cards/ becomes cards_tests.
# ctest gives every test a process of its own, since a process holds one game.

enable_testing()
include(GoogleTest)

saltwind_library(test_support FROM tests/support USES game GTest::gtest)
target_include_directories(test_support_objects PUBLIC ${CMAKE_SOURCE_DIR}/tests)

file(GLOB_RECURSE test_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*_test.cpp)
list(TRANSFORM test_files REPLACE "/.*" "" OUTPUT_VARIABLE suites)
list(REMOVE_DUPLICATES suites)
list(REMOVE_ITEM suites support)

# The layers below the game are tested without it.
set(standalone_suites base config engine platform server)

foreach(suite ${suites})
    saltwind_program(${suite}_tests FROM tests/${suite} USES GTest::gmock GTest::gtest_main)
    target_include_directories(${suite}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    if(suite IN_LIST standalone_suites)
        target_link_libraries(${suite}_tests PRIVATE ${suite})
    else()
        target_link_libraries(${suite}_tests PRIVATE test_support)
    endif()
    if(NOT suite MATCHES "^(base|platform)$")
        add_dependencies(${suite}_tests assets)
    endif()
    gtest_discover_tests(${suite}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endforeach()
# The HTTP client is tried against small servers of its own, over TLS too.
target_link_libraries(platform_tests PRIVATE PkgConfig::HttpLib PkgConfig::Tls)
