tavirel_add_test(test_app_reminders GUI SOURCES main_window_reminders_test.cpp LIBS tavirel_main_window_fixture)

# The splash window on a real display (skips without one): there the window system takes a
# while to put a window on screen, which the offscreen platform does not show.
add_test(NAME test_app_reminders_display
         COMMAND sh -c "if [ \"$TAVIREL_HAVE_DISPLAY\" != 1 ]; then echo 'No test display: skipped'; exit 0; fi; DISPLAY=\"$TAVIREL_TEST_DISPLAY\" QT_QPA_PLATFORM=xcb exec \"$0\" --gtest_filter='*OnScreen*'"
                 $<TARGET_FILE:test_app_reminders>)
set_tests_properties(test_app_reminders_display PROPERTIES TIMEOUT 120)
