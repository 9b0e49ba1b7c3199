#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/render/font.h"

struct _TTF_Font;

namespace quendale {

// Opens each font once for each size in pixels, unhinted so that all sizes have the same shapes.
class FontFaces {
public:
    using Face = _TTF_Font;

    FontFaces();
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // Null for the empty font and, with a line in the log, for one that cannot be read.
    Face* Find(Font font, int size);

private:
    std::map<std::pair<Font, int>, std::shared_ptr<Face>> faces;
};

}  // namespace quendale
