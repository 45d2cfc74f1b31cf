# Pseudo-terminal peers and a private port map for tests and benchmarks of serial code. It
# has no test main, so benchmark programs can link it too.
if(TARGET tools_sim)
    qv_kit_library(qv_test_kit_pty
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/PtyPeer.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PtyPortMap.cpp
        DEPS tools_sim platform_core Qt6::Core
    )
endif()
