#pragma once

// A loop compiled once per instruction set, the one the processor runs picked when the program
// loads: [[VELMORA_CLONES("avx2", "default")]]. ThreadSanitizer instruments the function that picks,
// which the loader calls before the sanitizer is set up, so its builds keep the baseline form only.
#if defined(__SANITIZE_THREAD__)
#define VELMORA_CLONES(...)
#else
#define VELMORA_CLONES(...) gnu::target_clones(__VA_ARGS__)
#endif
