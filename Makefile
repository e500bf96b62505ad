# The two commands a newcomer needs: `make run` and `make test`. Each one
# installs what it needs (Debian packages), configures and builds first.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test windows fuzz bench install package clean

all: build

setup:
	bash scripts/setup.sh

# The project's own builds hold warnings as errors (off by default for users).
# A changed Makefile configures again, so older build trees get the option too.
$(BUILD)/build.ninja: Makefile | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLUSAFLEX_WERROR=ON

configure: setup $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	bash scripts/run.sh $(BUILD)

# Every test stage in scripts/test.d runs in order; the first failing one stops the run.
test: build
	bash scripts/test.sh $(BUILD)

windows: setup
	bash scripts/windows.sh

fuzz: setup
	bash scripts/fuzz.sh

bench: build
	bash scripts/bench.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-*
