# The two set-up commands of a fresh Debian 12 machine: `make run` and `make test`.
PACKAGES := g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev \
            nlohmann-json3-dev libcli11-dev libsqlite3-dev libbullet-dev
BUILD    ?= build
JOBS     ?= $(shell nproc)
FRAMES   ?=
ARGS     ?=
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test test-one-process bench asan clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/velkaron $(if $(FRAMES),--frames $(FRAMES)) $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite in one process, so static state left by one test would fail the next.
test-one-process: build
	./$(BUILD)/velkaron_tests

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

asan: deps
	@[ -f build-asan/CMakeCache.txt ] || cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELKARON_SANITIZE=ON -DVELKARON_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-asan
