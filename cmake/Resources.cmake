set(RESOURCE_DIR ${PROJECT_BINARY_DIR}/Resources)

# Runs at every build; the tool itself skips what is up to date.
add_custom_target(resources ALL
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/build_resources.py
            ${PROJECT_SOURCE_DIR}/Resources ${RESOURCE_DIR}
    COMMENT "Building resources"
    VERBATIM)
