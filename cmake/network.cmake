# What both ends of the wire share, and the stand-in servers, which need nothing of the engine.

file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/net/proto/*.proto)
set(generated_root ${CMAKE_BINARY_DIR}/generated)
set(generated_dir ${generated_root}/net/proto)
list(TRANSFORM schemas REPLACE ".*/(.*)\\.proto" "${generated_dir}/\\1.pb.cc" OUTPUT_VARIABLE message_sources)
list(TRANSFORM message_sources REPLACE "\\.cc$" ".h" OUTPUT_VARIABLE message_headers)
add_custom_command(OUTPUT ${message_sources} ${message_headers}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}
    COMMAND protobuf::protoc -I ${CMAKE_SOURCE_DIR}/src/net/proto --cpp_out ${generated_dir} ${schemas}
    DEPENDS ${schemas}
    COMMENT "Generating the protocol's messages")

saltwind_library(protocol FROM src/net/proto USES base protobuf::libprotobuf)
target_sources(protocol_objects PRIVATE ${message_sources} ${message_headers})
target_include_directories(protocol_objects PUBLIC ${generated_root})

pkg_check_modules(Tls REQUIRED IMPORTED_TARGET libssl)
saltwind_library(server FROM server/game server/web_server.cpp server/guarded_http.cpp
                 USES base config protocol PkgConfig::Stores PkgConfig::HttpLib PkgConfig::Tls)
target_include_directories(server_objects PUBLIC ${CMAKE_SOURCE_DIR})

saltwind_program(saltwind-server FROM server/main.cpp USES server)
add_dependencies(saltwind-server assets)
