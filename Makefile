# The README's two commands, `make run` and `make test`, plus `make bench`
# and `make fuzz`. Each installs what is missing, builds what changed, then
# runs. Builds live under build/: host (engine, tools and tests under ASan and
# UBSan), win (quillmere.exe and its tests under Wine), bench and fuzz.

BUILD := build
HOST := $(BUILD)/host
WIN := $(BUILD)/win
BENCH := $(BUILD)/bench
FUZZ := $(BUILD)/fuzz
FUZZ_SECONDS ?= 60

.PHONY: all run test test-host test-win test-oom bench fuzz deps host win win-book clean check-rtf check-run pictures

all: win

deps:
	@tools/setup-deps

$(HOST)/build.ninja: | deps
	cmake -S . -B $(HOST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON

host: deps $(HOST)/build.ninja
	ninja -C $(HOST)

$(WIN)/build.ninja: | deps
	cmake -S . -B $(WIN) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DQM_BOOKC=$(CURDIR)/$(HOST)/tools/bookc

win: host $(WIN)/build.ninja
	ninja -C $(WIN)

test: test-host test-win

# The checks against hebcal and the reading library run in the open, so
# that their counts of Sabbaths compared show.
CALENDAR_CHECKS = ^(hebcal_schedule_test|leyning_check_test|reading_plan_check_test)$$
test-host: host
	cd $(HOST) && ctest --output-on-failure -E '$(CALENDAR_CHECKS)' && ctest -R '$(CALENDAR_CHECKS)' --verbose

# The tests get a Wine prefix of their own, so that what they write to the
# registry never touches the reader's settings from `make run`.
test-win: win
	WINEPREFIX=$(CURDIR)/$(BUILD)/wineprefix-test tools/with-display sh -c 'cd $(WIN) && ctest -LE oom --output-on-failure'

# Allocations failing in turn (a few minutes): the engine's operations, then
# a whole reader session under Wine; each prints its allocation points.
test-oom: win
	cd $(HOST) && ctest -L oom --verbose
	WINEPREFIX=$(CURDIR)/$(BUILD)/wineprefix-test tools/with-display sh -c 'cd $(WIN) && ctest -L oom --verbose'

# Not part of test: installs LibreOffice and opens the copied Rich Text in it.
check-rtf: win
	tools/check-rtf $(BUILD)

# Not part of test: make run's first start without a display, in a prefix of its own.
check-run: win
	tools/check-run $(BUILD)

# Not part of test: the README's pictures (docs/*.png) from the shipped exe.
pictures: win
	tools/make-pictures $(BUILD)

# `make run BOOK=DIR` builds the reader with another book (book.txt and one
# .tsv in DIR) in a build of its own, so that `make test` keeps the default.
BOOK ?=
BOOK_BUILD := $(BUILD)/win-book

run: $(if $(BOOK),win-book,win)
	tools/run-reader $(if $(BOOK),$(BOOK_BUILD),$(WIN))/quillmere.exe $(BUILD)/screenshot.png

win-book: host
	@test -d "$(BOOK)" || { echo "BOOK=$(BOOK) is not a directory"; exit 1; }
	cmake -S . -B $(BOOK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DQM_BOOKC=$(CURDIR)/$(HOST)/tools/bookc -DQM_BOOK_SOURCE=$(abspath $(BOOK))
	ninja -C $(BOOK_BUILD) quillmere

$(BENCH)/build.ninja: | deps
	cmake -S . -B $(BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_BENCH=ON -DQM_TESTS=OFF

bench: win $(BENCH)/build.ninja
	ninja -C $(BENCH)
	tools/run-benchmarks $(BENCH) $(WIN)

$(FUZZ)/build.ninja: | deps
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON -DQM_TESTS=OFF \
	  -DCMAKE_CXX_COMPILER=clang++

fuzz: deps $(FUZZ)/build.ninja
	ninja -C $(FUZZ)
	tools/run-fuzzers $(FUZZ) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
