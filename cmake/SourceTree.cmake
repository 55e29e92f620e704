# Each library takes every source under its folder, so a new file needs no build edit.
function(driftwood_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The presets build four sources to a unit (a unity build): the headers they share are compiled once.
# Sources heavy enough alone that a unit of them and three more would pass 1.5 GiB of compiler memory
# are compiled by themselves. The paths are relative to the calling folder.
function(driftwood_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
