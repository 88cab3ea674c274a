# The README's commands. Everything else is CMake's job (see CMakePresets.json).
PRESET ?= dev
JOBS   ?= $(shell nproc)

.PHONY: test play bench fuzz setup configure build

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The game in a window, for a player, from the main menu; it saves at each level end, after
# each purchase and reward, on pause and on close, and goes on from there next time. Without
# a display (or when the window does not open: exit code 3) the bot plays three levels
# headless instead, in a data folder of its own (scripts/play-demo), and says so.
play: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target ferrox
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		build/release/ferrox play; status=$$?; \
		[ $$status -eq 3 ] || exit $$status; \
		why="no window could be opened"; \
	else \
		why="no display (DISPLAY and WAYLAND_DISPLAY are unset)"; \
	fi; \
	scripts/play-demo build/release/ferrox "$$why"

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
