/*
 * Holds the values of one theme: fixed members for the standard roles and keyed lists for roles
 * that a theme defines by id. KeyedList carries the list logic, and the Get, Add, Remove and
 * Replace methods of ThemeData only pick the list and a fallback or starting value. Load returns
 * cached themes as const, so the editing methods need a copy or a theme of the caller's own.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/scene/color.h"

namespace quendale {

// Values under free-form ids, which need not be unique: a lookup takes the first entry, an edit the last.
template <class T>
struct KeyedList {
    struct Entry {
        std::string id;
        T data;
    };

    T Get(std::string_view id, T fallback = {}) const {
        const auto found = std::ranges::find(entries, id, &Entry::id);
        return found == entries.end() ? fallback : found->data;
    }
    // Appends without looking for the id. With A=1 present, adding A=2 leaves Get("A") at 1, and a
    // following Remove("A") drops the 2 again.
    void Add(std::string id, T data) { entries.push_back({std::move(id), data}); }
    void Remove(std::string_view id) {
        // base() of a reverse iterator points one past its element, hence the step back: for the
        // last of three entries it is index 3, and std::prev gives 2. An unknown id changes
        // nothing.
        if (const auto last = Last(id); last != entries.rend()) entries.erase(std::prev(last.base()));
    }
    void Rename(std::string_view id, std::string newId) {
        // Only the id changes; value and position stay. Renaming to an id already in use makes a
        // duplicate, and whichever comes first then answers Get.
        if (const auto last = Last(id); last != entries.rend()) last->id = std::move(newId);
    }

    std::vector<Entry> entries;

private:
    // Searches backwards, so it finds the newest entry under the id, or rend() if there is none.
    auto Last(std::string_view id) {
        return std::ranges::find(entries.rbegin(), entries.rend(), id, &Entry::id);
    }
};

// The fonts, colours, panels and icons of one look of the interface.
struct ThemeData {
    using CustomFont = KeyedList<Font>::Entry;
    using CustomColor = KeyedList<Color>::Entry;
    using CustomImage = KeyedList<Sprite>::Entry;

    // Load builds the path from folder, name and extension, so a theme "Night" is read from
    // Night.json in this folder. ThemeManager lists the names with the same two constants.
    static constexpr std::string_view kFolder = "themes/Sorrelpine/Mistlehold/Data/Themes";
    static constexpr std::string_view kExtension = ".json";
    // Given to each colour added by id, and to the button colour by Init.
    static constexpr Color kNewColor = Color::FromBytes(255, 82, 62);

    // The theme asset of that name, read once and kept for as long as the world lives. Null when there is
    // none or it is malformed.
    static const ThemeData* Load(const std::string& name);
    // What the text leaves out is as `Init` makes it. Throws when it is malformed.
    static ThemeData Parse(std::string_view json);

    // Gives a new theme something to start from.
    void Init();

    // An unknown id gives no font, no sprite or black.
    Font GetFont(std::string_view id) const { return customFonts.Get(id); }
    Color GetFontColor(std::string_view id) const { return customFontColors.Get(id, kBlack); }
    Color GetWindowColor(std::string_view id) const { return customWindowColors.Get(id, kBlack); }
    Color GetButtonColor(std::string_view id) const { return customButtonColors.Get(id, kBlack); }
    Sprite GetWindowSprite(std::string_view id) const { return customWindowSprites.Get(id); }
    Sprite GetButtonSprite(std::string_view id) const { return customButtonSprites.Get(id); }
    Sprite GetIcon(std::string_view id) const { return customIcons.Get(id); }

    void AddFont(std::string id) { customFonts.Add(std::move(id), Font::Default()); }
    void AddFontColor(std::string id) { customFontColors.Add(std::move(id), kNewColor); }
    void AddWindowColor(std::string id) { customWindowColors.Add(std::move(id), kNewColor); }
    void AddButtonColor(std::string id) { customButtonColors.Add(std::move(id), kNewColor); }
    void AddWindowSprite(std::string id) { customWindowSprites.Add(std::move(id), Sprite::Box()); }
    void AddButtonSprite(std::string id) { customButtonSprites.Add(std::move(id), Sprite::Box()); }
    void AddIcon(std::string id) { customIcons.Add(std::move(id), Sprite::Box()); }

    void RemoveFont(std::string_view id) { customFonts.Remove(id); }
    void RemoveFontColor(std::string_view id) { customFontColors.Remove(id); }
    void RemoveWindowColor(std::string_view id) { customWindowColors.Remove(id); }
    void RemoveButtonColor(std::string_view id) { customButtonColors.Remove(id); }
    void RemoveWindowSprite(std::string_view id) { customWindowSprites.Remove(id); }
    void RemoveButtonSprite(std::string_view id) { customButtonSprites.Remove(id); }
    void RemoveIcon(std::string_view id) { customIcons.Remove(id); }

    // The value under the id stays; only the id itself is replaced by `to`.
    void ReplaceFont(std::string_view id, const std::string& to) { customFonts.Rename(id, to); }
    void ReplaceFontColor(std::string_view id, const std::string& to) { customFontColors.Rename(id, to); }
    void ReplaceWindowColor(std::string_view id, const std::string& to) { customWindowColors.Rename(id, to); }
    void ReplaceButtonColor(std::string_view id, const std::string& to) { customButtonColors.Rename(id, to); }
    void ReplaceWindowSprite(std::string_view id, const std::string& to) {
        customWindowSprites.Rename(id, to);
    }
    void ReplaceButtonSprite(std::string_view id, const std::string& to) {
        customButtonSprites.Rename(id, to);
    }
    void ReplaceIcon(std::string_view id, const std::string& to) { customIcons.Rename(id, to); }

    // The label_ fonts serve ThemeItem's LabelFont kind, the four after them its Font kind. Both
    // kinds set the font of a Label.
    Font label_gameTitleFont;
    Font label_header1Font;
    Font label_header2Font;
    Font label_bodyFont;
    Font gameTitleFont;
    Font header1Font;
    Font header2Font;
    Font bodyFont;

    // A new fixed member needs a row in its table in theme_data.cpp to be readable from JSON, and
    // an entry in the matching array of theme_item.cpp, at its enumerator's position, to be picked
    // by a ThemeItem.
    Color gameTitle;
    Color header1;
    Color header2;
    Color body;
    Color background;
    Color accent;
    Color popup;
    Color popupAccent;
    Color dropShadow;
    Color button;
    Color buttonOutline;
    Color buttonOutlineShadow;
    Color buttonIcon;

    Sprite backgroundSprite;
    Sprite accentSprite;
    Sprite popupSprite;
    Sprite popupAccentSprite;
    Sprite popupShadowSprite;
    Sprite buttonSprite;
    Sprite buttonOutlineSprite;
    Sprite buttonOutlineShadowSprite;

    Sprite achievementSprite;
    Sprite cancelSprite;
    Sprite coinSprite;
    Sprite coinGroupSprite;
    Sprite confirmSprite;
    Sprite giftSprite;
    Sprite menuSprite;
    Sprite pauseSprite;
    Sprite playSprite;
    Sprite replaySprite;
    Sprite settingsSprite;
    Sprite socialSprite;
    Sprite tipSprite;

    // Each list has ids of its own, so a font colour and a window colour may share one.
    // ThemeItem::ColorOf looks up fixed ids here, such as "BoardLetter" among the font colours.
    KeyedList<Font> customFonts;
    KeyedList<Color> customFontColors;
    KeyedList<Color> customWindowColors;
    KeyedList<Color> customButtonColors;
    KeyedList<Sprite> customWindowSprites;
    KeyedList<Sprite> customButtonSprites;
    KeyedList<Sprite> customIcons;
};

}  // namespace quendale
