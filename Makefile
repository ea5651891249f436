# make demo   run the module against the demo plant (DEMO_ARGS go to the host)
# make test   build, start the private database and run every test
# make bench  benchmarks;  make clean-db  reload the demo database from db/
BUILD_DIR ?= build
DEMO_ARGS ?=
export BUILD_DIR

.PHONY: all deps configure build db demo test bench clean-db stop-db screenshots clean

all: build

deps:
	@scripts/ensure-packages.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

configure: $(BUILD_DIR)/build.ninja

build: deps configure
	cmake --build $(BUILD_DIR)

db: deps
	@scripts/pg.sh start
	@scripts/pg.sh load

demo: build db
	@scripts/demo.sh $(DEMO_ARGS)

test: build
	@scripts/run-tests.sh

bench: build db
	@scripts/bench.sh

screenshots: build db
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest -R screenshots --output-on-failure

clean-db: deps
	@scripts/pg.sh clean-db

stop-db:
	@scripts/pg.sh stop

clean:
	rm -rf $(BUILD_DIR)
