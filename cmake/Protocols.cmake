# The message classes of the three servers, generated from their schemas.
#
# A schema registers itself with the runtime as it is loaded, and may do so only once in a process. So
# `protocol_headers` is for whoever uses the messages, and only a final binary links PROTOCOL_OBJECTS.
set(PROTOCOL_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${PROTOCOL_DIR})

add_library(protocol_headers INTERFACE)
target_include_directories(protocol_headers SYSTEM INTERFACE ${PROTOCOL_DIR})
target_link_libraries(protocol_headers INTERFACE protobuf::libprotobuf)

# Makes the object library `name` from Classes/`folder`/`schema`.proto.
function(add_protocol name folder schema)
    set(source_dir ${PROJECT_SOURCE_DIR}/Classes/${folder})
    set(output_dir ${PROTOCOL_DIR}/${folder})
    set(outputs ${output_dir}/${schema}.pb.cc ${output_dir}/${schema}.pb.h)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND protobuf::protoc --proto_path=${source_dir} --cpp_out=${output_dir} ${schema}.proto
        DEPENDS ${source_dir}/${schema}.proto
        COMMENT "Generating the messages of ${schema}.proto"
        VERBATIM)
    add_custom_target(${name}_sources DEPENDS ${outputs})
    add_dependencies(protocol_headers ${name}_sources)

    add_library(${name} OBJECT ${output_dir}/${schema}.pb.cc)
    target_link_libraries(${name} PRIVATE protocol_headers)
endfunction()

add_protocol(domino_protocol Games/Domino/utils/protobuf VsGameProtocol)
add_protocol(ludo_protocol Games/Ludo/utils/protobuf ChessGame)
add_protocol(hall_protocol Hall/utils/protobuf GameHall)

# In the order in which they register.
set(PROTOCOL_OBJECTS domino_protocol ludo_protocol hall_protocol)
