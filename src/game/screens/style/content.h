#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/screens/style/boxes.h"
#include "game/screens/style/icon.h"

// Texts and pictures. boxes.h explains the first four options.
namespace quendale {

struct TextOptions {
    std::optional<Placement> place;
    std::optional<float> width;
    std::optional<float> height;
    float grow = 0;

    // A localisation key, which the label follows through changes of language, or else a finished text.
    std::string key;
    std::string text;
    float size = kBodyType;
    Paint paint = Role::Text;
    Align align = Align::Centre;
    Align vertical = Align::Centre;
    bool wrap = false;
};

// A label that shrinks when it has to. Its object carries a `LocalizedLabel`.
Label& Text(SceneObject& parent, std::string name, const TextOptions& options = {});
// Changes the key of a label that `Text` made.
void SetKey(Label& label, std::string key);

struct PictureOptions {
    std::optional<Placement> place;
    std::optional<float> width;
    std::optional<float> height;
    float grow = 0;

    // The side of a square picture: short for the same width and height in a line, and centred elsewhere.
    std::optional<float> size;
    Sprite sprite;
    Paint paint = kWhite;
    float opacity = 1;
    ImageMode mode = ImageMode::Fitted;
};

Image& Picture(SceneObject& parent, std::string name, const PictureOptions& options = {});
Image& IconPicture(SceneObject& parent, Icon icon, float size, const Paint& paint = Role::Text);
Image& CoinPicture(SceneObject& parent, std::string name, float size);

// Stands in for a list with nothing in it: a large quiet picture over the text of `key`. Returns the notice,
// which the list shows or hides.
SceneObject& EmptyNotice(SceneObject& parent, Icon icon, std::string key, const Placement& place);

// A round-ended bar on a soft track. Returns the image whose fill amount moves it.
Image& ProgressBar(SceneObject& parent, std::string name, const BoxOptions& options,
                   const Paint& paint = Role::Main);

}  // namespace quendale
