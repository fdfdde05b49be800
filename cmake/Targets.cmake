# How everything is compiled, and the few commands that the folders' own lists use.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON) # the phone host loads the game as a shared library

# The build tree is laid out like an installation.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(QV_ASSET_DIR ${PROJECT_BINARY_DIR}/share/qualbering)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# No fused multiply-add: star thresholds and replayed seeds depend on every step being rounded.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    -ffp-contract=off -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict) # GCC 12 sees overlaps in plain std::string concatenation
endif()

set(QV_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
if(QV_SANITIZERS)
    add_compile_options(-fsanitize=${QV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QV_SANITIZERS})
    add_library(qv_sanitized INTERFACE)
    # Into programs and shared libraries only: a static library would carry a second copy into them.
    target_sources(qv_sanitized INTERFACE
        $<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,STATIC_LIBRARY>>:${PROJECT_SOURCE_DIR}/cmake/KnownLeaks.cpp>)
    link_libraries(qv_sanitized)
endif()

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What ./play builds: the programs and the assets, without the tests.
add_custom_target(programs)

function(qv_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB list CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(list)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Sets `out` to every .cpp file under the given folders.
function(qv_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# qv_library(name [FOLDERS folder...] [USES library...]): every source under the folders, by default this one.
function(qv_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    qv_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# qv_program(name SOURCES file... [USES library...])
function(qv_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(programs ${name})
endfunction()
