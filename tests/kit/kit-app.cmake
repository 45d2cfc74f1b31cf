# The real main form for the tests of app/ and of the libraries that work on it, and the clicks
# that bring one of its pages up.
if(TARGET app)
    qv_kit_library(qv_test_kit_app
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/MainFormFixture.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PageTabs.cpp
        DEPS app smooth qv_test_kit_ui
    )
endif()
