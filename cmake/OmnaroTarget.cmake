# Shared settings for every library and program of the project.
function(omnaro_target target)
  # Deleting through a forward declaration runs no destructor: never let it pass.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Werror=delete-incomplete)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/Unified/Common ${PROJECT_SOURCE_DIR})
  if(OMNARO_TEST_CODE)
    omnaro_test_code(${target})
  endif()
  omnaro_unity(${target})
endfunction()

# Unity builds compile several source files as one, so that the shared
# headers are parsed once a batch instead of once a file: on a cold build
# that is most of the compile time. The files of a batch then share one
# scope, so a file-local name may stand only once in each batch
# (tools/check-unity-names.py, run by the suite, says where it does not).
# A topic chapter is batched topic by topic: the topics of one chapter are
# written alike and use the same file-local names for the same things.
function(omnaro_unity target)
  if(NOT OMNARO_UNITY_BUILD OR OMNARO_NO_UNITY)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OMNARO_UNITY_BATCH})
  if(OMNARO_UNITY_BY_TOPIC)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.cpp$")
        get_filename_component(stem ${source} NAME_WE)
        string(REGEX REPLACE "(_[a-z0-9]+)$" "" stem ${stem})
        string(REGEX REPLACE "(generator|options)$" "" topic ${stem})
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${topic})
      endif()
    endforeach()
  endif()
endfunction()

# Files that keep their own compile: each holds a reason in its list's comment.
function(omnaro_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# A static library for one area of the system (shared with
# OMNARO_SHARED_AREAS), with the precompiled Qt and standard headers that
# keep rebuilds short.
function(omnaro_area_library target)
  if(OMNARO_SHARED_AREAS)
    add_library(${target} SHARED ${ARGN})
  else()
    add_library(${target} STATIC ${ARGN})
  endif()
  omnaro_target(${target})
  target_precompile_headers(${target} PRIVATE
    <QtCore/QByteArray> <QtCore/QString> <QtCore/QList> <QtCore/QHash>
    <QtCore/QMutex> <cstring> <cstdio> <cstdint>)
endfunction()

# The test programs and their helper libraries. Their compile time is mostly
# the parsing of GoogleTest, Qt and the engine's central headers and the
# debug information of long test bodies, so they share one precompiled header
# and keep line tables only; the libraries under test keep their full
# optimisation and debug information.
#
# The compiler takes a precompiled header only where every macro it was made
# with is defined the same way, so the header is made by a target of its own
# with just the definitions that every test target has (Qt Core and Gui, and
# GoogleTest's, which omnaro_test_code gives them all).
function(omnaro_test_pch_target)
  add_library(testpch OBJECT ${PROJECT_SOURCE_DIR}/tests/support/testpch.cpp)
  omnaro_target(testpch)
  target_link_libraries(testpch PRIVATE Qt5::Core Qt5::Gui)
  foreach(module Core Gui Widgets Network)
    target_include_directories(testpch PRIVATE $<TARGET_PROPERTY:Qt5::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

function(omnaro_test_code target)
  if(target STREQUAL "testpch")
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/testpch.h)
  else()
    target_precompile_headers(${target} REUSE_FROM testpch)
  endif()
  target_link_libraries(${target} PRIVATE GTest::gtest)
  # In a unity batch the compiler takes a test file for a header and warns
  # that its tests derive from fixtures in an anonymous namespace; in a test
  # program that is what is meant.
  target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-O1;-g1>" -Wno-subobject-linkage)
endfunction()
