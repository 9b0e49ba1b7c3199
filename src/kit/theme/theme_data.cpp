/*
 * Turns a JSON theme asset into a ThemeData and caches the result by name for each world. Load
 * calls ReadAsset on the first request for a name; that hands the text to Parse, which takes
 * Init's defaults and overwrites whatever the asset mentions. The three tables link JSON keys to
 * members. Errors travel as exceptions up to ReadAsset, which logs them and leaves an empty cache
 * entry.
 */
#include "kit/theme/theme_data.h"

#include <map>
#include <span>

#include "engine/scene/record.h"
#include "engine/scene/world.h"
#include "platform/console.h"

namespace quendale {
namespace {

// Pairs a JSON key with the member it fills. A fixed member without a row in its table cannot be
// set from an asset, because ReadGroup rejects its key, and a font or sprite also misses its
// default in Init.
template <class T>
struct Field {
    std::string_view name;
    T ThemeData::*member;
};

constexpr Field<Font> kFonts[] = {
    {"label_gameTitleFont", &ThemeData::label_gameTitleFont},
    {"label_header1Font", &ThemeData::label_header1Font},
    {"label_header2Font", &ThemeData::label_header2Font},
    {"label_bodyFont", &ThemeData::label_bodyFont},
    {"gameTitleFont", &ThemeData::gameTitleFont},
    {"header1Font", &ThemeData::header1Font},
    {"header2Font", &ThemeData::header2Font},
    {"bodyFont", &ThemeData::bodyFont},
};

constexpr Field<Color> kColors[] = {
    {"gameTitle", &ThemeData::gameTitle},
    {"header1", &ThemeData::header1},
    {"header2", &ThemeData::header2},
    {"body", &ThemeData::body},
    {"background", &ThemeData::background},
    {"accent", &ThemeData::accent},
    {"popup", &ThemeData::popup},
    {"popupAccent", &ThemeData::popupAccent},
    {"dropShadow", &ThemeData::dropShadow},
    {"button", &ThemeData::button},
    {"buttonOutline", &ThemeData::buttonOutline},
    {"buttonOutlineShadow", &ThemeData::buttonOutlineShadow},
    {"buttonIcon", &ThemeData::buttonIcon},
};

constexpr Field<Sprite> kSprites[] = {
    {"backgroundSprite", &ThemeData::backgroundSprite},
    {"accentSprite", &ThemeData::accentSprite},
    {"popupSprite", &ThemeData::popupSprite},
    {"popupAccentSprite", &ThemeData::popupAccentSprite},
    {"popupShadowSprite", &ThemeData::popupShadowSprite},
    {"buttonSprite", &ThemeData::buttonSprite},
    {"buttonOutlineSprite", &ThemeData::buttonOutlineSprite},
    {"buttonOutlineShadowSprite", &ThemeData::buttonOutlineShadowSprite},
    {"achievementSprite", &ThemeData::achievementSprite},
    {"cancelSprite", &ThemeData::cancelSprite},
    {"coinSprite", &ThemeData::coinSprite},
    {"coinGroupSprite", &ThemeData::coinGroupSprite},
    {"confirmSprite", &ThemeData::confirmSprite},
    {"giftSprite", &ThemeData::giftSprite},
    {"menuSprite", &ThemeData::menuSprite},
    {"pauseSprite", &ThemeData::pauseSprite},
    {"playSprite", &ThemeData::playSprite},
    {"replaySprite", &ThemeData::replaySprite},
    {"settingsSprite", &ThemeData::settingsSprite},
    {"socialSprite", &ThemeData::socialSprite},
    {"tipSprite", &ThemeData::tipSprite},
};

// An empty optional records a failed load. Map nodes do not move when others are added, so the
// pointers Load hands out stay good while more themes are read.
const WorldLocal<std::map<std::string, std::optional<ThemeData>>> loadedThemes;

// A file of the asset folder.
void Read(const Json& node, Font& font) {
    const auto file = World::Current().GetResources().FindFile(node.get<std::string>());
    if (!file) throw RecordError("there is no font " + node.dump());
    font = Font::FromFile(*file);
}

void Read(const Json& node, Color& color) {
    const std::optional<Color> parsed = Color::Parse(node.get<std::string>());
    if (!parsed) throw RecordError(node.dump() + " is not a colour");
    color = *parsed;
}

// A sprite's name, or a box such as {"radius": 44}.
void Read(const Json& node, Sprite& sprite) {
    if (node.is_object()) {
        const float radius = node.at("radius").get<float>();
        // A radius of 44 gives RoundedBox(44), while 0 or less gives the plain box. An object
        // without a radius has already thrown in `at`.
        sprite = radius > 0 ? Sprite::RoundedBox(radius) : Sprite::Box();
    } else {
        sprite = LoadSprite(node.get<std::string>());
    }
    if (!sprite) throw RecordError("there is no sprite " + node.dump());
}

template <class T>
void ReadGroup(const Json& group, std::span<const Field<T>> fields, ThemeData& theme) {
    // A null group, which is what Parse passes for an absent one, has no items and so changes
    // nothing.
    for (const auto& [name, node] : group.items()) {
        const auto field = std::ranges::find(fields, name, &Field<T>::name);
        // One misspelt key rejects the whole theme, not just that value.
        if (field == fields.end()) throw RecordError("a theme has no \"" + name + "\"");
        Read(node, theme.*field->member);
    }
}

template <class T>
void ReadList(const Json& entries, KeyedList<T>& list) {
    for (const Json& entry : entries) {
        T data;
        Read(entry.at("data"), data);
        // Duplicate ids are kept in the asset's order, so lookups see the first of them.
        list.Add(entry.at("id").get<std::string>(), data);
    }
}

std::optional<ThemeData> ReadAsset(const std::string& name) {
    try {
        const std::string file = fmt::format("{}/{}{}", ThemeData::kFolder, name, ThemeData::kExtension);
        // When ReadText gives nothing, the empty result is returned without a log line; only an
        // exception is logged.
        if (const auto text = World::Current().GetResources().ReadText(file)) return ThemeData::Parse(*text);
    } catch (const std::exception& error) {
        console::Error("The theme \"{}\" was not loaded: {}", name, error.what());
    }
    return std::nullopt;
}

}  // namespace

const ThemeData* ThemeData::Load(const std::string& name) {
    const auto [entry, isNew] = loadedThemes->try_emplace(name);
    // The entry exists before the asset is read, so a name that failed once gives null on later
    // calls without another read or log line.
    if (isNew) entry->second = ReadAsset(name);
    return entry->second ? &*entry->second : nullptr;
}

ThemeData ThemeData::Parse(std::string_view json) {
    const Json root = ParseJson(json);
    const auto part = [&](const char* name) { return root.value(name, Json()); };

    ThemeData theme;
    // Defaults go in first, since the groups below overwrite only what they name.
    theme.Init();
    // The type is spelled out because the compiler cannot deduce T for a span from an array
    // argument.
    ReadGroup<Font>(part("fonts"), kFonts, theme);
    ReadGroup<Color>(part("colors"), kColors, theme);
    ReadGroup<Sprite>(part("sprites"), kSprites, theme);
    ReadList(part("customFonts"), theme.customFonts);
    ReadList(part("customFontColors"), theme.customFontColors);
    ReadList(part("customWindowColors"), theme.customWindowColors);
    ReadList(part("customButtonColors"), theme.customButtonColors);
    ReadList(part("customWindowSprites"), theme.customWindowSprites);
    ReadList(part("customButtonSprites"), theme.customButtonSprites);
    ReadList(part("customIcons"), theme.customIcons);
    return theme;
}

// Assigns the fixed members only; the keyed lists keep their entries.
void ThemeData::Init() {
    for (const auto& field : kFonts) this->*field.member = Font::Default();
    for (const auto& field : kSprites) this->*field.member = Sprite::Box();

    gameTitle = header2 = body = accent = buttonIcon = kWhite;
    header1 = buttonOutline = Color::FromBytes(255, 206, 0);
    background = Color::FromBytes(29, 46, 62);
    popup = Color::FromBytes(0, 103, 154);
    popupAccent = Color::FromBytes(37, 49, 60);
    button = kNewColor;
    dropShadow = Color::FromBytes(0, 0, 0, 85);
    buttonOutlineShadow = Color::FromBytes(0, 0, 0, 152);
}

}  // namespace quendale
