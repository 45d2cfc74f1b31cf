# The lamps of a lamp group on the built form, for the tests of device/ and comms/.
if(TARGET app AND TARGET instruments)
    qv_kit_library(qv_test_kit_groups
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/GroupLamps.cpp
        DEPS qv_test_kit_app instruments
    )
endif()
