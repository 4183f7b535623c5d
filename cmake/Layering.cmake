# Fails the build on an include that points the wrong way.
add_custom_target(layering ALL
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/check_layering.py ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the layering"
    VERBATIM)
