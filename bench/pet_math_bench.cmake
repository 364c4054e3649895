client_bench(pet_math_bench client_pet)
target_compile_options(pet_math_bench PRIVATE -ffp-contract=off)
