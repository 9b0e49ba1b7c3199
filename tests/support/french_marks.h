#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace quendale {

// Whether each "?", "!", ":", ";" and "%" of a French text stands on a no-break space, so that none begins a
// line.
inline testing::AssertionResult SetsOffItsMarks(std::string_view text) {
    const std::u32string letters = utf8::Decode(text);
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (std::u32string_view(U"?!:;%").find(letters[at]) == std::u32string_view::npos) continue;
        if (at == 0 || letters[at - 1] != U'\u00A0') return testing::AssertionFailure() << text;
    }
    return testing::AssertionSuccess() << text;
}

}  // namespace quendale
