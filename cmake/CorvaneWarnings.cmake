# Warnings are set per target, never globally, so that projects embedding Corvane keep
# their own flags.
function(corvane_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()
