# The window component on a real display (run them under xvfb-run; without a display they
# report an error and measure nothing).
if(CORVANE_BUILD_WINDOW)
  corvane_add_benchmark(bench_window window/WindowBench.cpp)
  target_link_libraries(bench_window PRIVATE corvane::window SDL2::SDL2)
  target_compile_definitions(bench_window PRIVATE CORVANE_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
endif()
