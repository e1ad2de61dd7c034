#!/usr/bin/env bash
# Installs what is missing, builds the program into build/Negozio and starts it from there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)" --target BorvaleNegozio
exec build/Negozio/BorvaleNegozio
