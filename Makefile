# One entry point: `make run` starts the app, `make test` runs every suite.
SHELL := bash
.SHELLFLAGS := -eu -o pipefail -c
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
HOST_SOURCES = $(shell git ls-files --cached --others --exclude-standard 'host/*.cpp' 'host/*.hpp' 'bench/*.cpp' 'tools/*.cpp' 2>/dev/null)

.PHONY: deps ui host build run demo package test lint test-ui test-host test-package test-e2e bench clean

deps:
	@scripts/install-deps.sh

ui: deps
	npx tsc --noEmit -p tsconfig.json
	npx vite build --logLevel warn
	@# The desktop bundle carries none of the mobile host's branches.
	! grep -q 'Unduh APK' dist/assets/*.js

host: ui
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null
	cmake --build $(BUILD)

build: host

run: build
	./$(BUILD)/sinelaya

# The Debian package of the shipped program (build/package/sinelaya_<version>_<arch>.deb).
package: build
	cd $(BUILD) && cpack -G DEB > /dev/null

# The test build against the local stand-in sites: the whole app without the internet.
demo: build
	npx tsx e2e/harness/demo.ts

lint: deps
	npx eslint --max-warnings 0 .
	npx prettier --check --log-level warn .
	clang-format --dry-run --Werror $(HOST_SOURCES)

test-ui: deps
	npx vitest run --passWithNoTests

test-host: build
	cd $(BUILD) && ctest --output-on-failure

test-package: package
	scripts/check-package.sh

# Real windows under Xvfb, real Chromium, stand-in sites on loopback.
test-e2e: build package
	scripts/with-display.sh npx vitest run -c vitest.e2e.config.ts

test: lint test-ui test-host test-package test-e2e

bench: build
	scripts/with-display.sh npx tsx bench/run.ts

clean:
	rm -rf $(BUILD) dist test-output
