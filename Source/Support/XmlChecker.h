#pragma once

#include <optional>
#include <string_view>

namespace fendracor
{

/** The stretch of text that is the document's root element, if that is well-formed and no deeper than maxDepth.

    This is stricter than XML where Fendracor's files need nothing more: names are ASCII, and there is no DOCTYPE,
    so no entities beyond the five built in. Use it through SafeRead.h. Any thread.
*/
std::optional<std::string_view> findWellFormedRoot (std::string_view document, int maxDepth);

} // namespace fendracor
