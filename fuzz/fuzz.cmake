# libFuzzer targets (clang only): the host's msgpack values, the JSON state
# codec, the appliance-reply decoder with its masking and text forms, the
# framing of a reply as it comes off the connection, and the masking of secret
# values however a writer escapes them.
# Each compiles the few sources it exercises itself, instrumented, so nothing
# else of the build needs clang. scripts/fuzz.sh builds and runs them.
set(FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
set(FUZZ_VALUE_SRCS ${CMAKE_SOURCE_DIR}/src/tfkit/value.cpp ${CMAKE_SOURCE_DIR}/src/tfkit/msgpack.cpp
    ${CMAKE_SOURCE_DIR}/src/tfkit/json_codec.cpp ${CMAKE_SOURCE_DIR}/src/util/utf8.cpp)
foreach(t msgpack state_json reply reply_framing secret_mask)
  if(t STREQUAL reply)
    set(srcs ${CMAKE_SOURCE_DIR}/src/qbrevand_client/record.cpp ${CMAKE_SOURCE_DIR}/src/qbrevand_client/record_decode.cpp
        ${CMAKE_SOURCE_DIR}/src/qbrevand_client/raw_reply.cpp ${CMAKE_SOURCE_DIR}/src/qbrevand_client/secrets.cpp
        ${CMAKE_SOURCE_DIR}/src/qbrevand_client/json_bounds.cpp
        ${CMAKE_SOURCE_DIR}/src/util/utf8.cpp)
  elseif(t STREQUAL secret_mask)
    set(srcs ${CMAKE_SOURCE_DIR}/src/qbrevand_client/secrets.cpp ${CMAKE_SOURCE_DIR}/src/qbrevand_client/record.cpp
        ${CMAKE_SOURCE_DIR}/src/util/utf8.cpp)
  elseif(t STREQUAL reply_framing)
    set(srcs ${CMAKE_SOURCE_DIR}/src/qbrevand_client/reply_reader.cpp ${CMAKE_SOURCE_DIR}/src/qbrevand_client/reply_memory.cpp)
  else()
    set(srcs ${FUZZ_VALUE_SRCS})
  endif()
  add_executable(fuzz_${t} EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/fuzz/${t}.cpp ${srcs})
  target_include_directories(fuzz_${t} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_compile_options(fuzz_${t} PRIVATE ${FUZZ_FLAGS})
  target_link_options(fuzz_${t} PRIVATE ${FUZZ_FLAGS})
  target_link_libraries(fuzz_${t} PRIVATE nlohmann_json::nlohmann_json)
endforeach()
