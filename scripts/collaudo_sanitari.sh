#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitari/ and runs every test there. Any report of a sanitizer fails the test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
cmake -S . -B build-sanitari -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZZATORI=ON
cmake --build build-sanitari --parallel "$(nproc)" --target negozio_test negozio_scrittore
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tests/perdite_sistema.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-sanitari --output-on-failure --parallel "$(nproc)"
