tavirel_add_test(test_app_smoke GUI SOURCES smoke_test.cpp)
