# The windows' layouts, their custom controls, the fonts they name and their pictures.

target_sources(tavirel_widgets PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/main_window.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/splash.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/fonts.h
    ${CMAKE_CURRENT_SOURCE_DIR}/fonts.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/page_control.h
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/page_control.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/radio_group.h
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/radio_group.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/panel.h
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/panel.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/click_tracker.h
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/click_tracker.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/click_label.h
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/click_label.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/fit_label.h
    ${CMAKE_CURRENT_SOURCE_DIR}/controls/fit_label.cpp
)

# The pictures are compiled into an object library whose objects every program that links
# the widgets gets directly: from a static library the linker would drop the unreferenced
# resource initialiser, and the pictures would be missing.
add_library(tavirel_pictures OBJECT ${PROJECT_SOURCE_DIR}/resources/tavirel.qrc)
set_target_properties(tavirel_pictures PROPERTIES AUTORCC ON)
target_link_libraries(tavirel_pictures PRIVATE Qt6::Core)
target_link_libraries(tavirel_widgets INTERFACE $<TARGET_OBJECTS:tavirel_pictures>)
add_dependencies(tavirel_widgets tavirel_pictures)

# The about page's texts, from the cache settings, as C++ string literals. A cache entry
# cannot hold a line break, so the two characters \n in a setting stand for one.
function(tavirel_cxx_literal out value)
  string(REPLACE "\\n" "\n" value "${value}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
tavirel_cxx_literal(TAVIREL_ABOUT_CONTACT_ADDRESS "${TAVIREL_CONTACT_ADDRESS}")
tavirel_cxx_literal(TAVIREL_ABOUT_AUTHORSHIP_NOTICE "${TAVIREL_AUTHORSHIP_NOTICE}")
tavirel_cxx_literal(TAVIREL_ABOUT_FREE_USE_SENTENCE "${TAVIREL_FREE_USE_SENTENCE}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/about_texts.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/app/about_texts.h @ONLY)
target_include_directories(tavirel_widgets PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
