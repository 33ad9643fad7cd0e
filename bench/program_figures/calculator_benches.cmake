# The two benchmarks of a calculator program, from the calling folder's conversion_bench.cpp
# and program_bench.cpp: <program>_conversion_bench (Google Benchmark, linked with the library
# that converts) and <program>_program_bench (the real program in a pseudo-terminal).
function(add_calculator_benches program conversion_library)
  add_executable(${program}_conversion_bench conversion_bench.cpp)
  target_link_libraries(${program}_conversion_bench
    PRIVATE ${conversion_library} bench_inputs benchmark::benchmark_main)

  add_executable(${program}_program_bench program_bench.cpp)
  target_link_libraries(${program}_program_bench PRIVATE program_figures)
  add_dependencies(${program}_program_bench ${program})
endfunction()
