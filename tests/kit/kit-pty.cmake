# Pseudo-terminal peers and a private port map for tests and benchmarks of serial code. It
# has no test main, so benchmark programs can link it too.
if(TARGET tools_sim)
    add_library(qv_test_kit_pty STATIC
        ${CMAKE_CURRENT_LIST_DIR}/PtyPeer.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PtyPortMap.cpp
    )
    target_include_directories(qv_test_kit_pty PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(qv_test_kit_pty PUBLIC tools_sim platform_core Qt6::Core)
    qv_use_pch(qv_test_kit_pty)
endif()
