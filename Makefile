# The README's commands. Everything else is CMake's job (see CMakePresets.json).
PRESET ?= dev
JOBS   ?= $(shell nproc)

.PHONY: test setup configure build

test: build
	ctest --preset $(PRESET) -j $(JOBS)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

configure: setup
	cmake --preset $(PRESET) >/dev/null

# Installs the Debian packages the project needs; quiet when all are there.
setup:
	@scripts/setup
