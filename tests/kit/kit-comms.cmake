# The main form's serial components and port controls, added to the form's frame for the tests
# of comms/ until the form builds its own.
if(TARGET app AND TARGET instruments AND TARGET serial AND TARGET smooth AND TARGET edits)
    qv_kit_library(qv_test_kit_comms
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/CommsControls.cpp
        DEPS qv_test_kit_app edits instruments serial smooth
    )
endif()
