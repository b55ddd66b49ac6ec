#pragma once
#include <string>
#include <string_view>

namespace Engine {

// `text` with every byte sequence that is not valid UTF-8 replaced by U+FFFD, for showing names
// (file names keep their own bytes wherever they are opened).
std::string ValidUtf8(std::string_view text);

} // namespace Engine
