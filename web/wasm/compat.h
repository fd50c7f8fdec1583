// Read before every source of the WebAssembly build (em++ -include): what
// emscripten's C library lacks of the Linux one the sources are written for.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// renameat2 is Linux's own call; emscripten's C library has renameat only.
// Ours fails with ENOSYS, which the save takes as "no such rename here" and
// falls back to link and unlink. The page saves no files anyway: it has no
// file system (-sFILESYSTEM=0) and never passes --save.
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif
int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned int flags);

#ifdef __cplusplus
}
#endif
