# Child processes for tests and benchmarks that run several programs at once. It has no test
# main, so benchmark programs can link it too.
qv_kit_library(qv_test_kit_process
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.cpp
    DEPS Qt6::Core
)

# The helper's own test: a shell is the child program.
qv_test(test_kit_process
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChildProcessTest.cpp
    DEPS qv_test_kit_process
)
