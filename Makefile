# Thin wrapper over CMake; every target installs what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_SECONDS ?= 300
FUZZ_CXX ?= clang++-14

VERSION := $(shell sed -n 's/^project.Korvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
WINDOWS_BUILD_DIR ?= build-windows
PACKAGE_BUILD_DIR ?= build-package
WINDOWS_ZIP_NAME = korvane-cli-$(VERSION)-windows-x64

.PHONY: all deps configure build test demo gui clean test-sanitize fuzz fuzz-ci bench check-units \
	windows test-windows package dist

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@grep -hE "^GNUstep (headers:|units compiling:|error kind)" $(BUILD_DIR)/Testing/Temporary/LastTest.log || true

# Tells for each of HEADERS whether its unit compiles with Free Pascal, with
# its first errors.
check-units: configure
	@test -n "$(HEADERS)" || { echo 'usage: make check-units HEADERS="a.h b.h"'; exit 2; }
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target korvane-check-units
	@$(BUILD_DIR)/tests/pascal/checker/korvane-check-units $(HEADERS)

demo: build
	@scripts/demo $(BUILD_DIR)

# Opens the desktop window; it keeps its file list in the working directory.
gui: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target korvane
	@$(BUILD_DIR)/src/ui/korvane

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer. The
# GNUstep units were compiled by `make test` already: the sanitizers watch the
# checker on the fixtures alone.
test-sanitize: deps
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON \
		-DKORVANE_GNUSTEP_COMPILE_CHECK=OFF >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

# Fuzzes every conversion mode for FUZZ_SECONDS after replaying the seeds and
# the kept regression inputs.
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DKORVANE_FUZZ=ON \
		-DKORVANE_BUILD_GUI=OFF -DKORVANE_BUILD_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target korvane_fuzz
	@scripts/fuzz build-fuzz $(FUZZ_SECONDS)

# korvane-cli.exe for 64-bit Windows, cross-built with MinGW-w64 and linked
# statically. Its tests (and the end-to-end check against the build machine's
# korvane-cli) run under Wine.
windows:
	@scripts/install-deps windows
	@cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DKORVANE_BUILD_GUI=OFF \
		-DKORVANE_LINUX_CLI=$(abspath $(BUILD_DIR))/korvane-cli >/dev/null
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS) --target korvane-cli

# Wine now and then fails to start a program, silently: a test program is run
# again once, and fails only when it fails twice.
test-windows: configure windows
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target korvane-cli
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	@cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

# The Debian package of the window and korvane-cli in dist/, then installed
# into a temporary root and run there.
package:
	@scripts/install-deps package
	@cmake -S . -B $(PACKAGE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(PACKAGE_BUILD_DIR) -j $(JOBS)
	@cd $(PACKAGE_BUILD_DIR) && cpack -B packages >/dev/null
	@mkdir -p dist && cp $(PACKAGE_BUILD_DIR)/packages/*.deb dist/
	@scripts/check-deb dist/korvane_$(VERSION)_amd64.deb

# Everything we ship: the Windows zip and the Linux packages, in dist/.
dist: windows package
	@rm -rf $(WINDOWS_BUILD_DIR)/stage dist/$(WINDOWS_ZIP_NAME).zip
	@cmake --install $(WINDOWS_BUILD_DIR) --strip --prefix $(WINDOWS_BUILD_DIR)/stage/$(WINDOWS_ZIP_NAME) >/dev/null
	@cd $(WINDOWS_BUILD_DIR)/stage && zip -qr $(CURDIR)/dist/$(WINDOWS_ZIP_NAME).zip $(WINDOWS_ZIP_NAME)
	@ls -l dist

# Conversion speed and memory on generated headers, and start-up time, in a
# Release build.
bench:
	@scripts/install-deps bench
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BUILD_BENCH=ON \
		-DKORVANE_BUILD_GUI=OFF -DKORVANE_BUILD_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS) --target korvane_bench korvane_microbench korvane-cli
	@status=0; build-bench/bench/korvane_microbench || status=$$?; \
		build-bench/bench/korvane_bench || status=$$?; \
		bench/write-gnustep.sh build-bench/korvane-cli || status=$$?; \
		bench/startup.sh build-bench/korvane-cli || status=$$?; \
		bench/memory-shapes.sh build-bench/korvane-cli || status=$$?; exit $$status

# The short session CI runs.
fuzz-ci:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

clean:
	@rm -rf $(BUILD_DIR) build-* dist
