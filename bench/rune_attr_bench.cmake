client_bench(rune_attr_bench client_rune)
target_compile_options(rune_attr_bench PRIVATE -ffp-contract=off)
