# make demo   run the module against the demo plant (DEMO_ARGS go to the host)
# make demo-etiquetas  the demo's raw-material box labels, to type into the reader simulator
# make test   build, start the private database and run every test
# make bench  benchmarks;  make clean-db  reload the demo database from db/
# make audit  the integrity audit of the demo database (or of DB="CONNINFO"): one line per breach, a count
# make soak   one terminal through a shift compressed into SOAK_MINUTOS (10) minutes, with faults
#             (SOAK_FAILOVER=1: on a primary and its standby, the primary killed once instead of the restart)
# make failover-20  the failover test 20 times in a row (FAILOVER_VEZES), faults at new random moments each run
# make test-sanitize  every test again, built with ASan and UBSan in build-asan
# make test-tsan  the label generator's tests and the weighing screen with its label worker, built with ThreadSanitizer in build-tsan
# make package  the Debian package, in the build folder
# make guide    the operator's guide's pictures, rendered again into docs/guia
# make demo-grf the demo's inspection stamp and graphics packages (db/demo), made again from the pictures
BUILD_DIR ?= build
DEMO_ARGS ?=
export BUILD_DIR

.PHONY: all deps tools configure build db demo demo-etiquetas demo-grf audit test failover-20 test-sanitize test-tsan bench soak clean-db stop-db screenshots clean package guide

all: build

deps:
	@scripts/ensure-packages.sh

# Test tools from npm's registry (the ZPL renderer of the label tests).
tools:
	@scripts/ensure-tools.sh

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

demo-etiquetas: db
	@scripts/etiquetas-demo.sh

DB ?=
audit: deps
	@scripts/auditoria.sh "$(DB)"

test: build tools
	@scripts/run-tests.sh

failover-20: build
	@scripts/failover-repetido.sh

ASAN_DIR ?= build-asan
test-sanitize: deps tools
	cmake -S . -B $(ASAN_DIR) -G Ninja -DDESOSSA_SANITIZE=ON
	cmake --build $(ASAN_DIR)
	BUILD_DIR=$(abspath $(ASAN_DIR)) scripts/run-tests.sh

TSAN_DIR ?= build-tsan
# The label generator's threads alone, and the weighing screen whose return
# window prints through the label worker while the screen goes on.
TSAN_TESTS = labels/tst_gera_etiqueta retorno/tst_retorno_materia_prima
test-tsan: deps tools
	cmake -S . -B $(TSAN_DIR) -G Ninja -DDESOSSA_TSAN=ON
	cmake --build $(TSAN_DIR) --target $(foreach t,$(TSAN_TESTS),test_$(subst /,_,$(t)))
	BUILD_DIR=$(abspath $(TSAN_DIR)) CTEST_ARGS="-R ^($(subst $() ,|,$(TSAN_TESTS)))$$" scripts/run-tests.sh

bench: build db
	@scripts/bench.sh

soak: build db
	@scripts/soak.sh

screenshots: build db
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest -R screenshots --output-on-failure

demo-grf: tools
	node tools/grf-demo/carimbo.js db/demo/carimbo_sif.png 1234 160
	node tools/grf-demo/pacotes.js db/demo db/demo/087_pacotes_grf.sql

guide: build tools
	@scripts/guia.sh

package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -1 $(BUILD_DIR)/desossa_*.deb

clean-db: deps
	@scripts/pg.sh clean-db

# The private cluster with its standby, and the failover test's own pair.
stop-db:
	@scripts/pg.sh stop
	@if [ -d var/pg-failover ]; then DESOSSA_PG_VAR=$(CURDIR)/var/pg-failover scripts/pg.sh stop; fi

clean:
	rm -rf $(BUILD_DIR)
