#pragma once

namespace platform {

// Hands the memory the program has freed back to the system where the C library would keep it
// for reuse (glibc keeps freed blocks in its heaps): a game's pictures and clips, once let go,
// then leave the program's resident memory as well.
void GiveBackFreedMemory();

}  // namespace platform
