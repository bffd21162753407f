# Thin wrapper over CMake; every target installs what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build test demo gui clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

demo: build
	@scripts/demo $(BUILD_DIR)

# Opens the desktop window; it keeps its file list in the working directory.
gui: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target korvane
	@$(BUILD_DIR)/src/ui/korvane

clean:
	@rm -rf $(BUILD_DIR) build-*
