# A program that includes only <corvane/corvane.h>: the umbrella must reach every type a
# public member returns. tests/package builds the same file against an installed package.
add_executable(umbrella_program umbrella/UmbrellaProgram.cpp)
corvane_set_warnings(umbrella_program)
target_link_libraries(umbrella_program PRIVATE corvane::corvane)
add_test(NAME umbrella_program COMMAND umbrella_program)
set_tests_properties(umbrella_program PROPERTIES LABELS umbrella)
