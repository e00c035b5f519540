# The shared grid relayout workload is a plain program with its own timing and output lines.
add_executable(grid_relayout layout/GridRelayout.cpp layout/RelayoutWorkload.cpp)
corvane_set_warnings(grid_relayout)
target_link_libraries(grid_relayout PRIVATE corvane::corvane)

corvane_add_benchmark(bench_layout layout/LayoutBenchmarks.cpp layout/RelayoutWorkload.cpp)
corvane_add_benchmark(bench_layout_events layout/LayoutEventsBenchmark.cpp)
target_compile_definitions(bench_layout_events PRIVATE CORVANE_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
corvane_add_benchmark(bench_layout_scaling layout/LayoutScalingBenchmarks.cpp)
