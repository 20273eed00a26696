# The two commands of the README:
#   make run    installs what is missing, builds and starts Arbolux
#   make test   installs what is missing, builds and runs the whole test suite
# Further targets: build, test-sanitize (make test in $(ASAN_BUILD): every test, the window's
# included, in a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer, without
# the benchmarks), bench, fuzz,
# screenshot (docs/main-window.png, docs/view-options.png, docs/legend.png,
# docs/population-tree.png and docs/chart-window.png, rendered offscreen), clean.
# make run ARGS="..." passes arguments to the program.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
ARGS       ?=
SANITIZE_ARGS = -DCMAKE_BUILD_TYPE=Debug -DARBOLUX_SANITIZE=ON -DARBOLUX_GUI=ON -DARBOLUX_BENCH=OFF

# A sanitized program stops at its first finding and reports leaks at its end; the other
# programs ignore these.
export ASAN_OPTIONS  ?= detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1

.PHONY: setup configure build run test test-sanitize bench fuzz screenshot clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD) $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	@$(MAKE) --no-print-directory test BUILD=$(ASAN_BUILD) CMAKE_ARGS="$(SANITIZE_ARGS) $(CMAKE_ARGS)"

bench: build
	@bash scripts/bench.sh $(BUILD)

fuzz: setup
	@bash scripts/fuzz.sh $(FUZZ_BUILD) $${FUZZ_SECONDS:-60}

screenshot: build
	@mkdir -p docs
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_screenshot docs/main-window.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_options_screenshot docs/view-options.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_legend_screenshot docs/legend.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_chart_screenshot docs/chart-window.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_poptree_screenshot docs/population-tree.png

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
