# The checks of .ci/run, one target each, a script of .ci/ each:
#   make -f .ci/checks.mk -j -O WORK=DIR [CHECK...]
# run in the fresh clone. A check's prerequisites are the checks whose
# builds it uses in that clone, or whose files it compares; the rest run side
# by side. Each runs in a session of its own (setsid), which the kernel
# schedules as a group of its own (autogroup), so that one check's dozen
# compilers weigh no more than another's one test on a pseudo-terminal. Its
# output goes to WORK/logs/NAME.log and its seconds to WORK/logs/NAME.time;
# make shows the end of the log when it passes, all of it when it fails.
# A check's own builds get none of this make's flags: their parallel jobs
# are their own.
SHELL := /bin/bash
checks := first dev sanitize fuzz-build fuzz format lint man install orig debian nocheck \
          arm64 web windows dist $(if $(wildcard .ci/dos.sh),dos)
.PHONY: all $(checks)
all: $(checks)

install: first
# One suite of end-to-end tests at a time in this tree, as their deadlines
# were set on a machine that runs one.
sanitize: dev
lint: dev fuzz-build
fuzz: fuzz-build
# The package is built where every build of this tree is, from the orig.
debian: first dev sanitize fuzz-build install orig nocheck
dist: orig

first dev sanitize format man install orig nocheck arm64 web dos debian: script = bash .ci/$@.sh
fuzz-build: script = bash .ci/fuzz.sh build
fuzz: script = bash .ci/fuzz.sh run
lint: script = bash .ci/lint.sh
windows: script = bash .ci/windows.sh
dist: script = bash .ci/dist.sh $(WORK)/dist $(WORK)/orig/out/quiravel-$(file <VERSION).tar.gz

$(checks):
	@mkdir -p $(WORK)/logs $(WORK)/$@; log=$(WORK)/logs/$@.log; start=$$(date +%s); \
	if env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL WORK=$(WORK)/$@ setsid -w $(script) >$$log 2>&1 </dev/null; then \
	    echo $$(( $$(date +%s) - start )) >$(WORK)/logs/$@.time; \
	    printf '\n==> %s passed in %d s; the end of its log:\n' $@ $$(cat $(WORK)/logs/$@.time); \
	    tail -n 30 $$log; \
	else \
	    status=$$?; printf '\n==> %s FAILED with status %d after %d s; its log:\n' $@ $$status \
	        $$(( $$(date +%s) - start )); \
	    cat $$log; printf '==> end of the log of %s, which FAILED\n' $@; exit 1; \
	fi
