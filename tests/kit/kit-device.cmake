# The named settings controls of the configuration pages, added to the main form's frame for
# the tests of device/ until the form builds its own pages.
if(TARGET app AND TARGET instruments AND TARGET edits)
    qv_kit_library(qv_test_kit_config
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConfigControls.cpp
        DEPS qv_test_kit_app instruments edits
    )
endif()
