# Warnings are errors for our own targets only; library headers come in as system includes.
add_library(driftwood_warnings INTERFACE)
target_compile_options(driftwood_warnings INTERFACE -Wall -Wextra -Werror)
