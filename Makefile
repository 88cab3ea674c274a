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

# Fuzzes every file the game reads, one target after the other, each for FUZZ_SECONDS on
# FUZZ_JOBS processes (libFuzzer's -fork), on a clang build of its own in build/fuzz;
# `make fuzz FUZZ_TARGET=level` runs one. Each starts from the seeds in fuzz/corpus/<name>;
# what it learns is kept in build/fuzz/corpus/<name>, and a crash goes to
# build/fuzz/crashes/<name>/ and stops that target (the others still run; make then fails).
# FUZZ_FLAGS passes more libFuzzer flags, e.g. FUZZ_FLAGS=-ignore_crashes=1 to go on past
# crashes. docs/fuzzing.md has the targets and what the long runs found.
FUZZ_TARGETS := savefile level level_picture mechas bullets upgrades buttons_result screens \
                weapon_panel object_pool ads notifications levels_controller
FUZZ_TARGET  ?= $(FUZZ_TARGETS)
FUZZ_SECONDS ?= 30
FUZZ_JOBS    ?= $(shell nproc)
FUZZ_FLAGS   ?=
fuzz: setup
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
		-DCMAKE_CXX_COMPILER=clang++-14 -DFERROX_FUZZ=ON -DFERROX_BUILD_TESTS=OFF -DFERROX_BUILD_BENCH=OFF >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGET))
	@status=0; for target in $(FUZZ_TARGET); do \
		case $$target in level_picture) dict=png.dict ;; *) dict=json.dict ;; esac; \
		mkdir -p build/fuzz/corpus/$$target build/fuzz/crashes/$$target; \
		echo "make fuzz: $$target for $(FUZZ_SECONDS) s on $(FUZZ_JOBS) processes"; \
		(cd build/fuzz && ./$${target}_fuzz -fork=$(FUZZ_JOBS) -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
			-rss_limit_mb=2048 -malloc_limit_mb=2048 -print_funcs=0 -dict=../../fuzz/$$dict -artifact_prefix=crashes/$$target/ \
			$(FUZZ_FLAGS) corpus/$$target ../../fuzz/corpus/$$target) || status=1; \
	done; exit $$status

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

configure: setup
	cmake --preset $(PRESET) >/dev/null

# Installs the Debian packages the project needs; quiet when all are there.
setup:
	@scripts/setup
