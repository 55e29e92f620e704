# Compiles go through ccache when it is installed. Paths are hashed relative to the source tree and
# the working folder is left out, so a clone in another folder (CI's, a second work tree) reuses the
# objects of this one. Precompiled headers embed their own absolute paths, so with ccache they are
# left off: a cache hit costs less than the header they save.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      /usr/bin/env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=20G
      "${CCACHE_PROGRAM}")
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
