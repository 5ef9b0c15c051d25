#!/usr/bin/env bash
# clang-format --dry-run -Werror, with .clang-format, over every C and C++ file.
source .ci/lib.sh
clang-format --version
git ls-files -z '*.cpp' '*.hpp' '*.h' '*.cc' | xargs -0 clang-format --dry-run -Werror
