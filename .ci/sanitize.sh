#!/usr/bin/env bash
# The README's test command, verbatim: what the tests need, then every test
# under AddressSanitizer and UndefinedBehaviorSanitizer.
source .ci/lib.sh
command='apt-get build-dep -y ./ && cmake --workflow --preset sanitize'
readme_line "$command"
bash -c "$command"
