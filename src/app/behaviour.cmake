target_sources(tavirel_widgets PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/main_window.h
    ${CMAKE_CURRENT_SOURCE_DIR}/main_window.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/main_window_storage.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/main_window_reminders.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/main_window_printing.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/main_window_clearing.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/note_box.h
    ${CMAKE_CURRENT_SOURCE_DIR}/note_box.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/splash.h
    ${CMAKE_CURRENT_SOURCE_DIR}/splash.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/single_instance.h
    ${CMAKE_CURRENT_SOURCE_DIR}/single_instance.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/termination_signals.h
    ${CMAKE_CURRENT_SOURCE_DIR}/termination_signals.cpp
)
