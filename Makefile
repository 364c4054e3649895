# The two commands: `make run` builds a release tree and runs the client; `make test` builds a
# sanitizer tree and runs every test.
JOBS ?= $(shell nproc)
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
RUN_ARGS ?= --frames 600

.PHONY: deps run test build-release build-test bench clean

deps:
	@bash scripts/install-deps

build-release: deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF -DCLIENT_DEVELOPER=OFF
	cmake --build build/release -j $(JOBS)

run: build-release
	./build/release/app/client/client $(RUN_ARGS)

build-test: deps
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON -DCLIENT_BENCH=OFF
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build
