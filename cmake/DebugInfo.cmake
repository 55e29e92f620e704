# Executables link in the whole game with its debug information; compressing it keeps the test
# binaries a third of their size. Linker-only, so compiler caches are unaffected.
include(CheckLinkerFlag)
foreach(format zstd zlib)
  check_linker_flag(CXX "-Wl,--compress-debug-sections=${format}" DRIFTWOOD_DEBUG_SECTIONS_${format})
  if(DRIFTWOOD_DEBUG_SECTIONS_${format})
    add_link_options("$<$<LINK_LANGUAGE:CXX>:-Wl,--compress-debug-sections=${format}>")
    break()
  endif()
endforeach()

# Each such link takes a few GiB, so a pool keeps links from all running at once where the memory
# holds fewer of them than there are compile jobs.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS link_jobs=4)
set(CMAKE_JOB_POOL_LINK link_jobs)
