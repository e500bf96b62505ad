# The two commands a newcomer needs: `make run` and `make test`. Each one
# installs what it needs (Debian packages), configures and builds first.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test windows fuzz bench soak install package clean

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

# Many captures in a row on Linux (mousepad) and under Wine (notepad), checked
# and reported; never fails on a figure. N (or SOAK_N) captures a run, 300 by
# default; SLOW=1 slows the target application down after each click;
# SYSTEMS=linux or SYSTEMS=windows runs one system only.
soak: build
	SOAK_N=$(or $(N),$(SOAK_N),300) SOAK_SLOW=$(or $(SLOW),$(SOAK_SLOW),0) \
	SOAK_SYSTEMS="$(or $(SYSTEMS),$(SOAK_SYSTEMS),linux windows)" bash scripts/soak.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-*
