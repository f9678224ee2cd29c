# The appliance simulator used by the end-to-end tests and the demo.
# Included from the root CMakeLists.txt; paths are relative to this file.
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.9 REQUIRED)

add_executable(qbrevand-sim
  ${CMAKE_CURRENT_LIST_DIR}/certs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/factory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simulator.cpp)
target_compile_features(qbrevand-sim PRIVATE cxx_std_20)
# The provider's header-only helpers (src/util: handle owners, the leak check).
target_include_directories(qbrevand-sim PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../src)
target_compile_options(qbrevand-sim PRIVATE -Wall -Wextra $<$<BOOL:${QBREVAND_WERROR}>:-Werror>)
target_link_libraries(qbrevand-sim PRIVATE
  OpenSSL::SSL OpenSSL::Crypto Threads::Threads nlohmann_json::nlohmann_json)
