/*
 * Looks over the part of the screen under a given root and describes each visible fault in a line
 * of text. The nodes come from the current view, while the place of each label's text is measured
 * separately on the stage; the two are matched by scene object. An empty list means that nothing
 * was found.
 */
#include "support/game/blemishes.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "drive/view.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "game/screens/style/metrics.h"

namespace quendale {
namespace {

// In pixels, for rounding.
constexpr float kTolerance = 0.5f;

bool IsInside(const ViewNode& node, std::string_view name) {
    // The slashes on both sides make whole path parts match: "list" is found in "menu/list" but
    // not in "menu/wordList".
    return fmt::format("/{}/", node.path).find(fmt::format("/{}/", name)) != std::string::npos;
}

// Only the words of a puzzle are written in capitals.
bool LooksLikeAKey(const ViewNode& node) {
    const std::string& text = *node.text;
    if (text.find('{') != std::string::npos) return true;
    if (text.size() <= 2 || IsInside(node, "wordList") || IsInside(node, "selectedWord")) return false;
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    const std::size_t joint = text.find('_');
    // Only the first underscore counts, and only after a capital: "MENU_title" looks like a key,
    // "my_file" does not.
    const bool joinsCapitals = joint != std::string::npos && joint > 0 && isCapital(text[joint - 1]);
    // A space, digit or accented letter is no capital here, so "GAME OVER" passes.
    return joinsCapitals || std::ranges::all_of(text, isCapital);
}

// The part of each label's text that is in sight, without the empty room above and below its lines.
std::map<const SceneObject*, Rect> InkOfLabels() {
    std::map<const SceneObject*, Rect> inks;
    WalkStage([&](SceneObject& object, const StageState& state) {
        const Label* label = object.Get<Label>();
        if (!label) return;
        // With a size of 20 and a line height of 1.5, this takes 5 off the top and 5 off the
        // bottom.
        const Vec2 leading{0, label->Layout().size * (label->Style().lineHeight - 1) / 2};
        const Rect lines = label->TextBounds();
        Rect ink = state.transform.Bounds({lines.min + leading, lines.max - leading});
        // Clips only up and down. The sides stay as they are, so that text running off the display
        // can still be noticed.
        ink.min.y = std::max(ink.min.y, state.clip.min.y);
        ink.max.y = std::min(ink.max.y, state.clip.max.y);
        if (ink.Width() > 0 && ink.Height() > 0) inks[&object] = ink;
    });
    return inks;
}

}  // namespace

std::vector<std::string> BlemishesIn(std::string_view root) {
    std::vector<ViewNode> nodes = CurrentView().nodes;
    std::erase_if(nodes, [&](const ViewNode& node) { return !IsInside(node, root); });
    // An empty list would pass for a screen without faults.
    if (nodes.empty()) return {fmt::format("{} is not on screen", root)};

    std::vector<std::string> blemishes;
    const auto mark = [&](const ViewNode& node, std::string_view fault) {
        blemishes.push_back(fmt::format("{} \"{}\" {}", node.path, node.text.value_or(""), fault));
    };
    const float finger = kTouchSize * Canvas::ScaleFactor() - kTolerance;
    const float displayWidth = World::Current().GetDisplay().size.x;
    const std::map<const SceneObject*, Rect> inks = InkOfLabels();
    std::vector<const ViewNode*> written;

    for (const ViewNode& node : nodes) {
        // Comes before the check for text, since a button without any must be large enough too.
        if (node.tappable == true && std::min(node.rect.Width(), node.rect.Height()) < finger)
            mark(node, "is too small to hit");
        // Labels out of sight have no ink, and the lookups below would throw for them.
        if (!node.text || !inks.contains(node.object.Get())) continue;

        if (LooksLikeAKey(node)) mark(node, "looks like a key");
        if (node.lacksGlyph) mark(node, "lacks a glyph");
        if (node.overflow) mark(node, "overflows");
        const Rect& ink = inks.at(node.object.Get());
        if (ink.min.x < 0 || ink.max.x > displayWidth) mark(node, "leaves the display");
        // Compares with earlier labels only, so a pair is reported once, on the later of the two.
        for (const ViewNode* other : written) {
            if (ink.Overlaps(inks.at(other->object.Get()))) mark(node, "lies on " + other->path);
        }
        written.push_back(&node);
    }
    return blemishes;
}

}  // namespace quendale
