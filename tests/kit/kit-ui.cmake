# Helpers for control tests: input injected as Qt events, rendering and pixel checks, and input
# made on an X server for the tests that need one, with what the window manager sees there.
if(TARGET platform_ui)
    qv_kit_library(qv_test_kit_ui
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/UiInput.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UiPixels.cpp
            ${CMAKE_CURRENT_LIST_DIR}/XServerAnswers.cpp
            ${CMAKE_CURRENT_LIST_DIR}/XServerInput.cpp
            ${CMAKE_CURRENT_LIST_DIR}/XWindowView.cpp
        DEPS platform_ui qv_test_kit ${CMAKE_DL_LIBS} PkgConfig::QV_XCB
    )
endif()
