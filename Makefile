# The two commands of the README:
#   make run    installs what is missing, builds and starts Arbolux
#   make test   installs what is missing, builds and runs the whole test suite
# Further targets: build, test-sanitize (core tests under ASan/UBSan), bench, fuzz,
# screenshot (docs/main-window.png, docs/view-options.png, docs/legend.png,
# docs/population-tree.png and docs/chart-window.png, rendered offscreen), clean.
# make run ARGS="..." passes arguments to the program.

BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
ARGS       ?=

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

test-sanitize: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DARBOLUX_SANITIZE=ON \
	    -DARBOLUX_GUI=OFF -DARBOLUX_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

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

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
