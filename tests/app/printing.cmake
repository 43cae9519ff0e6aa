# The main window's print commands, overview, clearing, colour and font, on fake services.
tavirel_add_test(test_app_printing GUI SOURCES main_window_printing_test.cpp
                 LIBS tavirel_main_window_fixture)
tavirel_add_test(test_app_clearing GUI SOURCES main_window_clearing_test.cpp
                 LIBS tavirel_main_window_fixture)
