#pragma once

#include <string_view>

namespace snl::grant {

// True for a mailto: address that carries only the recipient, a subject and a body. Mail programs
// honour other fields too (some attach a named file), so those never reach them.
bool is_plain_mailto(std::string_view address);

}  // namespace snl::grant
