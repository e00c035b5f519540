corvane_add_benchmark(bench_forms forms/FormsBench.cpp)
