# The README's commands. Everything else is CMake's job (see CMakePresets.json).
PRESET ?= dev
JOBS   ?= $(shell nproc)

.PHONY: test bench setup configure build

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# Benchmarks always run on the optimised build.
bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target ferrox_bench
	build/release/ferrox_bench $(BENCH_ARGS)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

configure: setup
	cmake --preset $(PRESET) >/dev/null

# Installs the Debian packages the project needs; quiet when all are there.
setup:
	@scripts/setup
