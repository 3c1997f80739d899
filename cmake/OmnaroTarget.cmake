# Shared settings for every library and program of the project.
function(omnaro_target target)
  # Deleting through a forward declaration runs no destructor: never let it pass.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Werror=delete-incomplete)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/Unified/Common ${PROJECT_SOURCE_DIR})
endfunction()

# A static library for one area of the system, with the precompiled Qt and
# standard headers that keep rebuilds short.
function(omnaro_area_library target)
  add_library(${target} STATIC ${ARGN})
  omnaro_target(${target})
  target_precompile_headers(${target} PRIVATE
    <QtCore/QByteArray> <QtCore/QString> <QtCore/QList> <QtCore/QHash>
    <QtCore/QMutex> <cstring> <cstdio> <cstdint>)
endfunction()
