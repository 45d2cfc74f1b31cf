# The simulator kit: raw pseudo-terminal I/O and a fixture that runs the controller simulator
# in-process. Only folders that build the simulator get it.
if(TARGET tools_sim)
    qv_kit_library(qv_test_kit_sim
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/SimFixture.cpp
            ${CMAKE_CURRENT_LIST_DIR}/SimWire.cpp
        DEPS qv_test_kit tools_sim
    )
endif()
