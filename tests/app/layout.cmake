tavirel_add_test(test_app_layout GUI SOURCES layout_test.cpp)
# The test sets the layouts up itself, so its own uic run must find them.
set_property(TARGET test_app_layout PROPERTY AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/app)
