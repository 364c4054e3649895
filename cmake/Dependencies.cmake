# Every outside library the project uses, found once, as imported targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(nlohmann_json REQUIRED)
# The JSON templates a file parses and dumps with are compiled once, in dep_json_instances, instead
# of in every file that includes the library (cmake/json/nlohmann/json.hpp says how).
file(GLOB json_instance_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/json/*_instances.cpp)
add_library(dep_json_instances STATIC ${json_instance_sources})
target_include_directories(dep_json_instances SYSTEM PRIVATE ${CMAKE_SOURCE_DIR}/cmake/json)
target_include_directories(nlohmann_json::nlohmann_json BEFORE INTERFACE ${CMAKE_SOURCE_DIR}/cmake/json)
target_link_libraries(nlohmann_json::nlohmann_json INTERFACE dep_json_instances)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(LibArchive REQUIRED)
find_package(LibLZMA REQUIRED)
find_package(BZip2 REQUIRED)
# libarchive is linked statically where the static library is installed: the 7z reader and writer
# need only liblzma, zlib and bzip2, while the shared library loads every format's library into the
# client, XML with ICU and its 30 MB of data among them.
find_library(LIBARCHIVE_STATIC NAMES libarchive.a)
add_library(dep_archive INTERFACE)
if(LIBARCHIVE_STATIC)
  target_include_directories(dep_archive SYSTEM INTERFACE ${LibArchive_INCLUDE_DIRS})
  target_link_libraries(dep_archive INTERFACE ${LIBARCHIVE_STATIC} LibLZMA::LibLZMA ZLIB::ZLIB BZip2::BZip2)
else()
  target_link_libraries(dep_archive INTERFACE LibArchive::LibArchive)
endif()
if(CLIENT_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CLIENT_BENCH)
  find_package(benchmark REQUIRED)
endif()

pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)

add_library(dep_asio INTERFACE)
# One allocation scheme in every file, whatever the include order (mixed schemes abort under ASan).
target_compile_definitions(dep_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED ASIO_DISABLE_STD_ALIGNED_ALLOC)
target_link_libraries(dep_asio INTERFACE Threads::Threads)

# Debian ships cpp-httplib compiled, with its feature macros in the pkg-config flags.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(dep_httplib INTERFACE)
target_link_libraries(dep_httplib INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto Threads::Threads)

add_library(dep_recast INTERFACE)
target_include_directories(dep_recast SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(dep_recast INTERFACE Recast Detour DetourCrowd)

# stb_image: header-only; the implementation is compiled in engine/render alone.
find_path(STB_INCLUDE_DIR NAMES stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(dep_stb INTERFACE)
target_include_directories(dep_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
