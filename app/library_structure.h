// What the shell and the songs address in the library, as assets/structure/library.json states
// it, built into the app: it checks the library it opens against this and refuses to start on
// a mismatch (the same table the generator checks the packs against).
#pragma once

namespace hh {

extern const char* const kLibraryStructure;  // the table's JSON text

}  // namespace hh
