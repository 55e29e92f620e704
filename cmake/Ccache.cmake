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

# With -DDRIFTWOOD_TU_COST=ON every compile and link goes through scripts/tu-cost, which logs its
# time and peak memory (scripts/tu-cost report LOG lists the heaviest).
option(DRIFTWOOD_TU_COST "Log the time and peak memory of every compile and link" OFF)
if(DRIFTWOOD_TU_COST)
  set(tu_cost "${CMAKE_SOURCE_DIR}/scripts/tu-cost")
  list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER "${tu_cost}")
  set(CMAKE_CXX_LINKER_LAUNCHER "${tu_cost}")
endif()
