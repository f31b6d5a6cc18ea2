/*
 * Exposes a library file embedded at build time as a view over the program's own memory, with
 * nothing copied.
 */
#include "web_extension/embedded_extension.hpp"

// The assembler reads the built library into the program's read-only data.
__asm__(
    ".pushsection .rodata\n"
    ".balign 16\n"
    ".globl snl_web_extension_start\n"
    ".hidden snl_web_extension_start\n"
    "snl_web_extension_start:\n"
    ".incbin \"" SNL_WEB_EXTENSION_LIBRARY
    "\"\n"
    ".globl snl_web_extension_end\n"
    ".hidden snl_web_extension_end\n"
    "snl_web_extension_end:\n"
    ".popsection\n");

// Array type makes the name itself the label's address; C linkage keeps it unmangled to match the
// assembly.
extern "C" const char snl_web_extension_start[];
extern "C" const char snl_web_extension_end[];

namespace snl::web_extension {

std::string_view embedded_library() {
  // Length comes from the labels because the bytes may contain zeros and no terminator is added.
  return {snl_web_extension_start, static_cast<std::size_t>(snl_web_extension_end - snl_web_extension_start)};
}

}  // namespace snl::web_extension
