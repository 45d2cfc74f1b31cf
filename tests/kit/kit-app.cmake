# The real main form for the tests of app/ and of the libraries that work on it.
if(TARGET app)
    qv_kit_library(qv_test_kit_app
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainFormFixture.cpp
        DEPS app qv_test_kit_ui
    )
endif()
