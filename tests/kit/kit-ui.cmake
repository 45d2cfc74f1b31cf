# Headless helpers for control tests: input injected as Qt events, rendering and pixel checks.
if(TARGET platform_ui)
    add_library(qv_test_kit_ui STATIC
        ${CMAKE_CURRENT_LIST_DIR}/UiInput.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UiPixels.cpp
    )
    target_include_directories(qv_test_kit_ui PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(qv_test_kit_ui PUBLIC platform_ui qv_test_kit)
    qv_use_pch(qv_test_kit_ui)
endif()
