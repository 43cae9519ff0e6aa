add_library(tavirel_main_window_fixture STATIC main_window_fixture.h main_window_fixture.cpp)
target_link_libraries(tavirel_main_window_fixture PUBLIC tavirel_test_support GTest::gtest)
target_include_directories(tavirel_main_window_fixture PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

tavirel_add_test(test_app_smoke GUI SOURCES smoke_test.cpp)
tavirel_add_test(test_app_storage GUI SOURCES main_window_storage_test.cpp LIBS tavirel_main_window_fixture)
tavirel_add_test(test_app_shell GUI SOURCES main_window_shell_test.cpp LIBS tavirel_main_window_fixture)

# The real program on a real display (skips without one).
add_test(NAME test_app_program COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/program_test.sh $<TARGET_FILE:tavirel>)
set_tests_properties(test_app_program PROPERTIES TIMEOUT 120)
