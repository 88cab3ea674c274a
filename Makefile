# The README's commands. Everything else is CMake's job (see CMakePresets.json).
PRESET ?= dev
JOBS   ?= $(shell nproc)

.PHONY: test bench fuzz setup configure build

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# Benchmarks always run on the optimised build.
bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target ferrox_bench
	build/release/ferrox_bench $(BENCH_ARGS)

# Fuzzes the save-file loader for a minute on a clang build of its own, starting from the
# seeds in fuzz/corpus/savefile; what it learns is kept in build/fuzz/corpus, crashes go to
# build/fuzz/ as crash-* files.
FUZZ_SECONDS ?= 60
fuzz: setup
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
		-DCMAKE_CXX_COMPILER=clang++-14 -DFERROX_FUZZ=ON -DFERROX_BUILD_TESTS=OFF -DFERROX_BUILD_BENCH=OFF >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target save_file_fuzz
	mkdir -p build/fuzz/corpus/savefile
	cd build/fuzz && ./save_file_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 corpus/savefile ../../fuzz/corpus/savefile

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

configure: setup
	cmake --preset $(PRESET) >/dev/null

# Installs the Debian packages the project needs; quiet when all are there.
setup:
	@scripts/setup
