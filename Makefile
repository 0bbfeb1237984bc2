# The two set-up commands of a fresh Debian 12 machine: `make run` and `make test`.
# The window front end (engine/window): SDL2 with OpenGL (Mesa's software renderer where
# there is no GPU), SDL2_ttf with fonts for texts (a CJK one for the Chinese texts), SDL2_image
# for the SVG art, stb for PNG files, and a virtual display for the tests that draw.
WINDOW_PACKAGES := libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core fonts-wqy-microhei libsdl2-image-dev libx11-dev \
                   libgl-dev libgl1-mesa-dri libstb-dev \
                   xvfb xauth
XVFB_RUN := xvfb-run -a -s "-screen 0 1280x2048x24"
PACKAGES := g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev \
            nlohmann-json3-dev libcli11-dev libsqlite3-dev libbullet-dev libtweeny-dev libmimalloc-dev \
            $(WINDOW_PACKAGES)
# libFuzzer comes with clang's runtime libraries; only `make fuzz` needs them.
FUZZ_PACKAGES := clang libclang-rt-dev
BUILD    ?= build
JOBS     ?= $(shell nproc)
# The sanitizers' links take about 2.5 GB each: no more at once than the memory holds.
ASAN_JOBS ?= $(shell m=$$(awk '/MemTotal/ {print int($$2 / 2500000)}' /proc/meminfo); \
               n=$(JOBS); [ "$$m" -lt "$$n" ] && n=$$m; [ "$$n" -lt 1 ] && n=1; echo $$n)
FRAMES   ?=
ARGS     ?=
# make run: the demo session, played on a data folder of its own that outlives the runs, so
# the second run continues where the first one left the save. An option given in ARGS (a
# --data, --input, --frames or --seconds of its own) replaces the demo's; RUN_SCRIPT= plays none.
RUN_DATA    ?= $(BUILD)/demo-data
RUN_SCRIPT  ?= content/demo/first-fight.txt
RUN_SECONDS ?= 25
# make run ROAD=1: the road past the lessons instead, on a save of its own: the autopilot plays
# the first fights and follows the lessons (the shop's among them), then from level 3 the planet
# map's missions (Missions tab, a pointer, Play), a dozen levels and more in 12 minutes of game
# time.
ifneq ($(ROAD),)
RUN_DATA    := $(BUILD)/road-data
RUN_SCRIPT  :=
RUN_SECONDS := 720
override ARGS += --autopilot
endif
# No "Entering directory" lines when called with -C or from another make.
MAKEFLAGS += --no-print-directory
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# make fuzz: each target for FUZZ_SECONDS; FUZZ_TARGETS picks some of them.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 8192
FUZZ_TARGETS ?= $(notdir $(basename $(wildcard fuzz/fuzz_*.cpp)))

# Installs the Debian packages of $(1) that are missing.
define install
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

.PHONY: deps configure build run play screenshot screenshots test test-window test-one-process bench asan fuzz clean

deps:
	$(call install,$(PACKAGES))

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The build as one line of progress, then only the program's output. The build's whole output
# goes to $(BUILD)/build.log; when it fails, that is shown without make's own lines.
run: SHELL := /bin/bash
run: deps
	@set -o pipefail; mkdir -p $(BUILD); log=$(BUILD)/build.log; : >$$log; \
	shown() { grep -Ev '^(\[ *[0-9]+%\]|g?make(\[[0-9]+\])?: |Consolidate compiler generated)' $$log; }; \
	if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
	  echo "configuring $(BUILD)/"; \
	  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >>$$log 2>&1 || { shown; exit 1; }; \
	fi; \
	cmake --build $(BUILD) -j $(JOBS) --target velkaron 2>&1 | tee -a $$log | \
	  awk '{ if (match($$0, /[0-9]+%/)) { printf "\rbuilding velkaron %4s", substr($$0, RSTART, RLENGTH); fflush() } }' \
	  || { echo; shown; exit 1; }; \
	printf '\rbuilt velkaron          \n'
	@$(BUILD)/velkaron $(if $(findstring --data,$(ARGS)),,--data $(RUN_DATA)) \
	  $(if $(or $(findstring --input,$(ARGS)),$(findstring --window,$(ARGS)),$(if $(RUN_SCRIPT),,none)),,--input $(RUN_SCRIPT)) \
	  $(if $(FRAMES),--frames $(FRAMES),$(if $(or $(findstring --frames,$(ARGS)),$(findstring --seconds,$(ARGS)),$(findstring --window,$(ARGS))),,--seconds $(RUN_SECONDS))) \
	  $(ARGS)

# The game in a window, on the wall clock.
play: build
	./$(BUILD)/velkaron --window $(ARGS)

# The README's picture: the demo's fight as it starts, in the default window, from a fresh save.
SCREENSHOT        ?= docs/fight.png
SCREENSHOT_FRAMES ?= 230
screenshot: build
	@rm -rf $(BUILD)/screenshot-data && mkdir -p $(dir $(SCREENSHOT))
	$(if $(DISPLAY),,$(XVFB_RUN)) ./$(BUILD)/velkaron --window --data $(BUILD)/screenshot-data \
	  --input content/demo/first-fight.txt --frames $(SCREENSHOT_FRAMES) --screenshot $(SCREENSHOT)

# make screenshots: a picture of each screen a player meets, in the default window, reached by
# the road a player takes there, into $(SHOTS)/; their pure-white shares; and the contact sheet
# docs/screens.png. One line a screen, NAME:SAVE:SECONDS:SCRIPT:OPTIONS: the save it starts
# from (fresh, or the autopilot's road to level 3, to level 12 or to level 24, the first on
# that road that holds three equal items to merge; played once headless into $(SHOTS)/saves/,
# each road going on from the one before it, in runs of 60 s, or of 120 s past level 12 where
# a run starting with a league match would end before the match did), the seconds of game
# time it runs, the input
# script it plays (or none) and any further options (a + for a space). A fight against each
# opponent of `--enemy list`, at frame 300 on a fresh save, follows the list.
SHOTS ?= $(BUILD)/screenshots
SHEET ?= docs/screens.png
SCREENS := \
  menu-level-1:fresh:2:: \
  lesson:fresh:5.4:content/demo/first-fight.txt: \
  win:fresh:19.6:content/demo/first-fight.txt: \
  defeat:fresh:34.5:content/demo/lost-fight.txt: \
  menu-level-3:level3:2:: \
  win-level-3:level3:19.5::--enemy+AngryRobot1+--autopilot \
  revive-offer:level3:22::--enemy+AngryRobot1 \
  inventory:level3:4:content/demo/screens/inventory.txt: \
  item-screen:level3:4.5:content/demo/screens/item-screen.txt: \
  merge:level24:5.5:content/demo/screens/merge.txt: \
  customization:level3:4.5:content/demo/screens/customization.txt: \
  lootboxes:level12:4:content/demo/screens/lootboxes.txt: \
  box-opening:level12:4.7:content/demo/screens/box-opening.txt: \
  reveal-grid:level12:6.8:content/demo/screens/reveal-grid.txt: \
  menu-level-12:level12:2.5:: \
  mission-card:level12:4:content/demo/screens/mission-card.txt: \
  shop:level12:3:content/demo/screens/shop.txt: \
  daily-missions:level12:4:content/demo/screens/daily-missions.txt: \
  patrol:level12:4:content/demo/screens/patrol.txt: \
  league:level12:3:content/demo/screens/league.txt:
screenshots: SHELL := /bin/bash
screenshots: build
	@rm -rf $(SHOTS) && mkdir -p $(SHOTS)/saves $(SHOTS)/data $(dir $(SHEET))
	@mkdir -p $(SHOTS)/saves/fresh; from=fresh; \
	for road in level3:3:60 level12:12:60 level24:24:120; do \
	  IFS=: read -r save level seconds <<< "$$road"; \
	  cp -r $(SHOTS)/saves/$$from $(SHOTS)/saves/$$save; from=$$save; \
	  for i in $$(seq 1 30); do \
	    at=$$(./$(BUILD)/velkaron --data $(SHOTS)/saves/$$save --autopilot --seconds $$seconds 2>&1 | tail -1 | \
	      sed -n 's/^velkaron: level \([0-9]*\),.*/\1/p'); \
	    [ "$${at:-0}" -ge $$level ] && break; \
	  done; \
	  [ "$${at:-0}" -ge $$level ] || { echo "the road to $$save stopped at level $${at:-?}"; exit 1; }; \
	done
	@{ for line in $(SCREENS); do echo "$$line"; done; \
	   for e in $$(./$(BUILD)/velkaron --enemy list); do echo "fight-$$e:fresh:5::--enemy+$$e"; done; } | \
	xargs -P 4 -I{} bash -c 'IFS=: read -r name save seconds script options <<< "{}"; \
	  cp -r $(SHOTS)/saves/$$save $(SHOTS)/data/$$name; \
	  $(if $(DISPLAY),,$(XVFB_RUN)) ./$(BUILD)/velkaron --window --data $(SHOTS)/data/$$name --seconds $$seconds \
	    $${script:+--input $$script} $${options//+/ } --screenshot $(SHOTS)/$$name.png >$(SHOTS)/data/$$name.log 2>&1 \
	  || echo "$$name: no picture (see $(SHOTS)/data/$$name.log)"'
	@for f in $(SHOTS)/*.png; do n=$$(basename $$f .png); \
	  printf "%-28s pure white %s\n" "$$n" "$$(./$(BUILD)/velkaron_gallery white $$f)"; done
	@printf "%-28s pure white %s\n" "tab bar of menu-level-12" "$$(./$(BUILD)/velkaron_gallery white $(SHOTS)/menu-level-12.png 0,884,540,960)"
	@./$(BUILD)/velkaron_gallery sheet $(SHEET) 8 $$(for line in $(SCREENS); do echo $(SHOTS)/$${line%%:*}.png; done) \
	  $$(ls $(SHOTS)/fight-*.png) && echo "contact sheet: $(SHEET)"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The tests that draw, on a virtual display.
test-window: build
	$(XVFB_RUN) ./$(BUILD)/velkaron_window_tests

# Drawing needs a display: without one, a virtual one.
bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; \
	  if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then $(XVFB_RUN) $$b; else $$b; fi; done

# The whole suite in one process, so static state left by one test would fail the next.
test-one-process: build
	./$(BUILD)/velkaron_tests

# The suite, with every fuzz corpus replayed, under AddressSanitizer and UBSan.
asan: deps
	@[ -f build-asan/CMakeCache.txt ] || cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELKARON_SANITIZE=ON -DVELKARON_BENCH=OFF
	cmake --build build-asan -j $(ASAN_JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Open-ended fuzzing with libFuzzer under the sanitizers. New inputs gather in
# $(FUZZ_BUILD)/corpus/<target>; an input that breaks a target is written to $(FUZZ_BUILD)/.
fuzz: deps
	$(call install,$(FUZZ_PACKAGES))
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARON_SANITIZE=ON -DVELKARON_LIBFUZZER=ON \
	  -DVELKARON_TESTS=OFF -DVELKARON_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for t in $(FUZZ_TARGETS); do \
	  echo "== $$t for $(FUZZ_SECONDS) s"; mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  ./$(FUZZ_BUILD)/$$t -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
	    -artifact_prefix=$(FUZZ_BUILD)/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) build-asan $(FUZZ_BUILD)
