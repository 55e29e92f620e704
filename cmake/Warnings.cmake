# Warnings for our own targets only; library headers come in as system includes. The presets (and so
# CI) make them errors; a plain configure, as a packager runs it, keeps them warnings.
option(DRIFTWOOD_WERROR "Treat warnings as errors" OFF)
add_library(driftwood_warnings INTERFACE)
target_compile_options(driftwood_warnings INTERFACE -Wall -Wextra $<$<BOOL:${DRIFTWOOD_WERROR}>:-Werror>)
# A unity build includes sources into one unit, so GCC takes their classes for a header's and warns
# about every member of an unnamed namespace's type.
target_compile_options(driftwood_warnings INTERFACE $<$<BOOL:${CMAKE_UNITY_BUILD}>:-Wno-subobject-linkage>)
