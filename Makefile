# The two commands of the README:
#   make run    installs what the program needs, builds the program, its window library and
#               its manual, and starts Arbolux
#   make test   installs what is missing, builds everything and runs the whole test suite
# Further targets: build, setup (every package), setup-run (the program's packages only),
# test-sanitize (make test in $(ASAN_BUILD): every test, the window's included, in a Debug
# build with AddressSanitizer and UndefinedBehaviorSanitizer, without the benchmarks),
# test-thread (the data layer's tests under ThreadSanitizer, in $(TSAN_BUILD)), bench, fuzz,
# screenshot (docs/main-window.png, docs/view-options.png, docs/legend.png,
# docs/population-tree.png, docs/chart-window.png and the manual's pictures in
# docs/manual/images/, rendered offscreen), clean.
# make run ARGS="..." passes arguments to the program.

BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
ARGS       ?=
SANITIZE_ARGS = -DCMAKE_BUILD_TYPE=Debug -DARBOLUX_SANITIZE=ON -DARBOLUX_GUI=ON -DARBOLUX_BENCH=OFF

# A sanitized program stops at its first finding and reports leaks at its end; the other
# programs ignore these.
export ASAN_OPTIONS  ?= detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1

.PHONY: setup setup-run configure configure-run build build-run run test test-sanitize \
	bench fuzz screenshot clean

setup:
	@bash scripts/setup.sh test

setup-run:
	@bash scripts/setup.sh run

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DARBOLUX_TESTS=ON -DARBOLUX_BENCH=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# A build directory made for the run alone leaves out the tests and benchmarks (which need
# the test packages); one that has them keeps them, and only the program is built.
configure-run: setup-run
	@if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) $(CMAKE_ARGS) >/dev/null; \
	else cmake -S . -B $(BUILD) -G Ninja -DARBOLUX_TESTS=OFF -DARBOLUX_BENCH=OFF \
	    $(CMAKE_ARGS) >/dev/null; fi

build-run: configure-run
	@cmake --build $(BUILD) -j $(JOBS) --target arbolux arbolux_manual

run: build-run
	@bash scripts/run.sh $(BUILD) $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	@$(MAKE) --no-print-directory test BUILD=$(ASAN_BUILD) CMAKE_ARGS="$(SANITIZE_ARGS) $(CMAKE_ARGS)"

# The data layer's tests, which read on several worker threads, and reads of generated data
# files with IBD data on three worker threads (bench_tests), under ThreadSanitizer. The test
# that checks every byte of a cache in turn uses no threads and takes minutes under it.
.PHONY: test-thread
test-thread: setup
	@cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DARBOLUX_THREAD_SANITIZE=ON \
	    -DARBOLUX_WERROR=ON -DARBOLUX_GUI=OFF -DARBOLUX_BENCH=OFF >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target data_tests bench_tests
	@cd $(TSAN_BUILD)/tests/data && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	    ./data_tests --gtest_brief=1 \
	    --gtest_filter=-MarkerCacheTest.EveryChangedByteOfACacheOfTheDemoFileIsFound
	@cd $(TSAN_BUILD)/tests/bench && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	    ./bench_tests --gtest_brief=1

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
	@mkdir -p docs/manual/images
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_symbols_screenshot docs/manual/images/chart-symbols.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_boxes_screenshot docs/manual/images/box-contents.png
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/arbolux_select_screenshot docs/manual/images/select-relatives.png

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
