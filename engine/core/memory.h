#pragma once

namespace engine {

/// Hands the pages that the heap holds unused back to the system. The C library keeps what a large block
/// leaves free, and it counts against the process until something else takes it: call this after letting
/// go of several megabytes that are not about to be needed again.
void GiveBackFreeMemory();

}  // namespace engine
