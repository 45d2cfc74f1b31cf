# The simulator kit: raw pseudo-terminal I/O and a fixture that runs the controller simulator
# in-process. Only folders that build the simulator get it.
if(TARGET tools_sim)
    add_library(qv_test_kit_sim STATIC
        ${CMAKE_CURRENT_LIST_DIR}/SimFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SimWire.cpp
    )
    target_include_directories(qv_test_kit_sim PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(qv_test_kit_sim PUBLIC qv_test_kit tools_sim)
    qv_use_pch(qv_test_kit_sim)
endif()
