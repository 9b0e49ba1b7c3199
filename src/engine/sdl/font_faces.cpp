/*
 * Keeps SDL_ttf running and caches the faces it opens by font and size, failures included.
 */
#include "engine/sdl/font_faces.h"

#include <SDL_ttf.h>

#include "engine/sdl/sdl_handle.h"
#include "platform/console.h"

namespace quendale {

FontFaces::FontFaces() {
    if (TTF_Init() != 0) ThrowSdlError("Fonts cannot be read");
}

FontFaces::~FontFaces() {
    // The faces must be closed while SDL_ttf still runs; left to the member's own destruction,
    // they would be closed after it.
    faces.clear();
    TTF_Quit();
}

FontFaces::Face* FontFaces::Find(Font font, int size) {
    const auto [entry, isNew] = faces.try_emplace({font, size});
    // A failed font keeps its null entry, so it is logged once for each size and not tried again.
    if (isNew && font) {
        if (Face* face = TTF_OpenFont(font.File().c_str(), size)) {
            entry->second.reset(face, TTF_CloseFont);
            TTF_SetFontHinting(face, TTF_HINTING_NONE);
        } else {
            console::Error("The font {} cannot be read: {}", font.File().string(), TTF_GetError());
        }
    }
    return entry->second.get();
}

}  // namespace quendale
