# Build-time embedding of resource files.
#
# qv_embed_resources(<target> DIRECTORY <dir> SYMBOL <name> [REGISTER]) compiles every file
# <dir>/<kind>/<NAME>.<ext> (kind: bitmap, icon, rcdata) into <target> as a table
# <name>[] / <name>Count of EmbeddedResource. With REGISTER the table adds itself to the
# registry at start-up (for programs; the library's own table is found by symbol).
set(QV_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResourcesScript.cmake CACHE INTERNAL "")

function(qv_embed_resources target)
    cmake_parse_arguments(ARG "REGISTER" "DIRECTORY;SYMBOL" "" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARG_DIRECTORY}/bitmap/* ${ARG_DIRECTORY}/icon/*
         ${ARG_DIRECTORY}/rcdata/*)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_SYMBOL}.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DDIRECTORY=${ARG_DIRECTORY} -DOUTPUT=${output}
                -DSYMBOL=${ARG_SYMBOL} -DREGISTER=${ARG_REGISTER} -P ${QV_EMBED_SCRIPT}
        DEPENDS ${files} ${QV_EMBED_SCRIPT}
        COMMENT "Embedding resources of ${ARG_DIRECTORY}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
