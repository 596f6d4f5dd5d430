// The reader's compile-time proofs, compiled in this program as C++17 and as C++20 beside the
// library's own build, with only conversion/include on the include path for the library's headers.
#include "scan_proofs.h"
