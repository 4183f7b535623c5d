# Fails the build on an include that points the wrong way.
add_custom_target(layering ALL
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/check_layering.py ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the layering"
    VERBATIM)

# Makes the interface library `name`, whose include root holds only the given files and folders of
# `source_dir`, linked from there. Whoever links it can include those and nothing else beside them.
function(add_include_root name source_dir)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/${name})
    foreach(path ${ARGN})
        cmake_path(GET path PARENT_PATH folder)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(CREATE_LINK ${source_dir}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
endfunction()
