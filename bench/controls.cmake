corvane_add_benchmark(bench_controls controls/AdvancedButtonBenchmark.cpp controls/ButtonGalleryBenchmark.cpp
                      controls/GridBenchmark.cpp controls/SettingsExampleBenchmark.cpp
                      controls/ToggleGroupBenchmark.cpp)
target_compile_definitions(bench_controls PRIVATE CORVANE_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
