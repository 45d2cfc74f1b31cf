# Headless helpers for control tests: input injected as Qt events, rendering and pixel checks.
if(TARGET platform_ui)
    qv_kit_library(qv_test_kit_ui
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/UiInput.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UiPixels.cpp
        DEPS platform_ui qv_test_kit
    )
endif()
