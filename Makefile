BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test bench build deps clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/pellumbrastine

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks startup_benchmark
	$(BUILD)/bench/startup_benchmark
	$(BUILD)/bench/benchmarks

clean:
	rm -rf $(BUILD)
