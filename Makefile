BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test bench deps configure clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

configure: deps $(BUILD)/CMakeCache.txt

# Only the program and its pictures.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target pellumbrastine resources
	$(BUILD)/pellumbrastine

# Everything, then every test.
test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks startup_benchmark
	$(BUILD)/bench/startup_benchmark
	$(BUILD)/bench/benchmarks

clean:
	rm -rf $(BUILD)
