# Sourced by scripts/sanitize and scripts/fuzz: the build tree they share, with clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer. SANITIZE_BUILD_DIR names it.
sanitized_build=${SANITIZE_BUILD_DIR:-build-sanitize}

# Configures the tree (a no-op when it already is). Warnings stay warnings here: the GCC build of
# scripts/test is the one that treats them as errors, this tree is for faults at run time.
configure_sanitized_tree() {
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$sanitized_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLANEWAR_WERROR=OFF -DLANEWAR_FUZZ=ON -DLANEWAR_SANITIZE=address,undefined -DLANEWAR_BUILD_BENCH=OFF >/dev/null
}

# Tests that measure speed skip their ratios under the sanitizers.
export LANEWAR_SANITIZED=1
# What the sanitizers do on a finding: stop with a stack trace.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]]; then
  export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-14/bin/llvm-symbolizer}
fi
