# The two commands: `make run` builds a release tree and runs the client against the local server,
# from start-up into the world; `make test` builds a sanitizer tree and runs every test.
JOBS ?= $(shell nproc)
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
# Extra client arguments for `make run`; PLAY=--console plays from the terminal instead of the
# shipped play files.
RUN_ARGS ?=
PLAY ?=

# `make fuzz` runs every fuzz target for FUZZ_SECONDS each in a clang tree; `make test` ends with a
# short run of each (FUZZ_SMOKE_SECONDS) so a regression is caught in CI.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 2
# The fuzz tree brings its own sanitizer flags: clang 14's function check cannot build our coroutines
# together with coverage, so it is left out (after "undefined", which would turn it back on). Line
# tables are all the debug information a finding's stack needs.
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined \
	-fno-omit-frame-pointer
FUZZ_DIR := build/fuzz/tests/fuzz

.PHONY: deps run test test-busy build-release build-test bench clean build-fuzz fuzz fuzz-smoke soak

deps:
	@bash scripts/install-deps

build-release: deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF -DCLIENT_DEVELOPER=OFF
	@bash scripts/build-report --warnings build/release cmake --build build/release -j $(JOBS)

run: build-release
	@PLAY=$(PLAY) bash tools/localserver/quick-start.sh build/release build/run $(RUN_ARGS)

# The test and fuzz trees compile in unity batches (cmake/ClientModule.cmake); the release tree
# compiles every file alone, so a file that misses an include still fails there.
build-test: deps
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON -DCLIENT_BENCH=OFF -DCLIENT_UNITY=ON
	@bash scripts/build-report --time build/test cmake --build build/test -j $(JOBS)

# First the dependency check (scripts/check-deps, the layer order in cmake/layers.txt); then every
# case alone under CTest, and every test program once as a whole with its cases shuffled under
# SHUFFLE_SEED, from a scratch folder (scripts/run-shuffled), so a case that leans on an earlier
# one or on the working folder fails. Ends with the build totals of both trees
# (scripts/build-report), so a slower build shows here.
SHUFFLE_SEED ?= 4217
test: build-test
	@python3 scripts/check-deps build/test
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 300
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
		bash scripts/run-shuffled build/test $(SHUFFLE_SEED) $(JOBS)
	@$(MAKE) --no-print-directory fuzz-smoke
	@bash scripts/build-report --total build/test build/fuzz

# The end-to-end cases with every core busy (scripts/test-busy): a CPU hog per core beside
# `ctest -L e2e -j <2 x cores>`; BUSY_TESTS, a CTest name regex, keeps to some of them, and
# BUSY_CORES to that many hogs (and twice as many jobs) instead of one per core.
BUSY_TESTS ?=
BUSY_CORES ?= $(shell nproc)
test-busy: build-test
	@BUSY_CORES=$(BUSY_CORES) bash scripts/test-busy build/test $$(( 2 * $(BUSY_CORES) )) "$(BUSY_TESTS)"

# Each fuzz target for a few seconds from its seed corpus (the CTest entries of the fuzz tree).
fuzz-smoke: build-fuzz
	cd build/fuzz && ctest -L fuzz --output-on-failure -j $(JOBS) --timeout 120

build-fuzz: deps
	cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DCLIENT_SANITIZE=OFF -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF -DCLIENT_FUZZ=ON -DCLIENT_UNITY=ON -DCLIENT_FUZZ_SMOKE_SECONDS=$(FUZZ_SMOKE_SECONDS) \
		-DCLIENT_DEBUG_INFO=-gline-tables-only "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" \
		"-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
	@bash scripts/build-report --time build/fuzz cmake --build build/fuzz --target fuzz_targets -j $(JOBS)

# New inputs go to the build tree's corpus (listed first); the seeds in tests/fuzz/corpus stay as
# they are. A finding is saved under $(FUZZ_DIR) and stops the run.
fuzz: build-fuzz
	@set -e; for t in $(FUZZ_DIR)/*_fuzz; do \
		n=$$(basename $$t _fuzz); mkdir -p $(FUZZ_DIR)/corpus/$$n; echo "== fuzz $$n ($(FUZZ_SECONDS) s)"; \
		extra=$$(cat tests/fuzz/$$n.options 2>/dev/null || true); \
		$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 $$extra \
			-artifact_prefix=$(FUZZ_DIR)/$$n- $(FUZZ_DIR)/corpus/$$n tests/fuzz/corpus/$$n 2>$(FUZZ_DIR)/$$n.log \
			|| { tail -n 60 $(FUZZ_DIR)/$$n.log; exit 1; }; \
		grep -h "stat::number_of_executed_units" $(FUZZ_DIR)/$$n.log || true; \
	done

# Every benchmark writes its results to build/bench/results; the run ends with each goal of
# bench/goals.txt against them and fails when one misses. BENCH_ARGS go to every benchmark, e.g.
# BENCH_ARGS=--benchmark_repetitions=5 (the goals then read the medians).
BENCH_ARGS ?=
bench: deps
	cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@rm -rf build/bench/results && mkdir -p build/bench/results
	@set -e; for b in build/bench/bench/*_bench; do echo "== $$b"; \
		$$b --benchmark_out=build/bench/results/$$(basename $$b).json --benchmark_out_format=json $(BENCH_ARGS); done
	@echo "== goals (bench/goals.txt)"
	@build/bench/bench/bench_goals bench/goals.txt build/bench/results

# The long soak (scripts/soak) on the release tree: SOAK_CLIENTS clients (8) for SOAK_SECONDS (300)
# against one local server killed SOAK_KILLS times (3); the report is build/soak/soak.json. The
# short one runs in `make test` as the CTest entry soak.short.
soak: build-release
	@bash scripts/soak build/release build/soak

clean:
	rm -rf build
