client_bench(walk_bench client_world)
