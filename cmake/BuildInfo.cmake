# Values the build information asset shows, taken once when the project is configured. They go
# into one generated source that is rewritten only when a value changes, so a plain build never
# recompiles anything for them.
math(EXPR default_version_code
     "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
set(DRIFTWOOD_VERSION_CODE "${default_version_code}" CACHE STRING "Integer version code of the build")

function(driftwood_escape_cpp out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REGEX REPLACE "[\r\n]+" " " value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(driftwood_git_value out)
  set(value "unknown")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" ${ARGN}
                    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE result ERROR_QUIET)
    if(result EQUAL 0 AND NOT found STREQUAL "")
      set(value "${found}")
    endif()
  endif()
  driftwood_escape_cpp(value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Adds the generated source with the values to `target`.
function(driftwood_build_info target)
  math(EXPR BUILD_VERSION_CODE "${DRIFTWOOD_VERSION_CODE}")
  driftwood_git_value(BUILD_COMMIT_HASH rev-parse --short HEAD)
  driftwood_git_value(BUILD_COMMIT log -1 --format=%s)
  string(TIMESTAMP BUILD_DATE_TIME "%Y-%m-%d %H:%M:%S UTC" UTC)
  cmake_host_system_information(RESULT host QUERY HOSTNAME)
  driftwood_escape_cpp(BUILD_PC_NAME "${host}")
  set(generated "${CMAKE_BINARY_DIR}/generated/z_BuildInfoValues.cpp")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/z_BuildInfoValues.cpp.in" "${generated}" @ONLY)
  target_sources(${target} PRIVATE "${generated}")
endfunction()

# The token the remote variables are fetched with, built into the game and the reference backend's
# default: 32 letters, digits, "_" or "-".
set(DRIFTWOOD_PROJECT_TOKEN "1JdO6xZyZ-O-nltb9ukbES0Qie59dmWy" CACHE STRING "Project token of the remote variables")
if(NOT DRIFTWOOD_PROJECT_TOKEN MATCHES "^[A-Za-z0-9_-]+$")
  message(FATAL_ERROR "DRIFTWOOD_PROJECT_TOKEN takes letters, digits, '_' and '-' only")
endif()
string(LENGTH "${DRIFTWOOD_PROJECT_TOKEN}" token_length)
if(NOT token_length EQUAL 32)
  message(FATAL_ERROR "DRIFTWOOD_PROJECT_TOKEN is 32 characters long")
endif()
