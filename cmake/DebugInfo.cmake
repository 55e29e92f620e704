# Executables link in the whole game with its debug information. Each object's debug information
# stays in a .dwo file beside it (split DWARF), so a link copies only a small skeleton of it; what
# remains is compressed.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gsplit-dwarf DRIFTWOOD_SPLIT_DWARF)
if(DRIFTWOOD_SPLIT_DWARF)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-gsplit-dwarf>)
endif()
# The default preset keeps line tables only (-g1): files, lines and function names in traces and
# profiles, no types or local variables. Full debug information makes a unit a fifth slower and a
# quarter larger in memory; the debug preset keeps it.
add_compile_options($<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:RelWithDebInfo>>:-g1>)
include(CheckLinkerFlag)
foreach(format zstd zlib)
  check_linker_flag(CXX "-Wl,--compress-debug-sections=${format}" DRIFTWOOD_DEBUG_SECTIONS_${format})
  if(DRIFTWOOD_DEBUG_SECTIONS_${format})
    add_link_options("$<$<LINK_LANGUAGE:CXX>:-Wl,--compress-debug-sections=${format}>")
    break()
  endif()
endforeach()

# With full debug information (the debug preset) a link takes a few GiB besides the compile jobs
# running beside it, so a pool lets one link run per 8 GiB of memory, from one to four. With line
# tables only a link takes under half a GiB and needs no pool.
if(NOT CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  cmake_host_system_information(RESULT DRIFTWOOD_MEMORY_MIB QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR DRIFTWOOD_LINK_JOBS "${DRIFTWOOD_MEMORY_MIB} / 8192")
  if(DRIFTWOOD_LINK_JOBS LESS 1)
    set(DRIFTWOOD_LINK_JOBS 1)
  elseif(DRIFTWOOD_LINK_JOBS GREATER 4)
    set(DRIFTWOOD_LINK_JOBS 4)
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS link_jobs=${DRIFTWOOD_LINK_JOBS})
  set(CMAKE_JOB_POOL_LINK link_jobs)
endif()
