/*
 * Builds the campaign screen as a tree of scene objects and stores the parts that its components
 * work with in their fields. BuildCampaignScreen sets up the backdrop, the list, the header and
 * the entry animation, and gives the list BuildChunkRow as the recipe for a row. BuildChunkRow
 * makes the fixed parts of a row and leaves its path container empty, storing beside it the
 * templates for paths and markers.
 */
#include "game/screens/campaign/campaign_layout.h"

#include "engine/ui/place.h"
#include "game/config/macros.h"
#include "game/navigation/hidden_animator.h"
#include "game/screens/campaign/path_layout.h"
#include "game/screens/frame/frame_layout.h"
#include "game/screens/style/boxes.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/content.h"

namespace quendale {
namespace {

constexpr float kBandOpacity = 0.15f;
constexpr float kMotifOpacity = 0.18f;
constexpr float kMotifShadowOpacity = 0.07f;

// Keeps the order of the shapes, so template n belongs to shape n.
std::vector<ObjectTemplate> PathTemplates(const PathShapes& shapes) {
    std::vector<ObjectTemplate> templates;
    for (const PathShape& shape : shapes) templates.push_back(PathTemplate(shape));
    return templates;
}

// A pill that comes in from the left edge, as long as its text up to a limit.
void AddSideLabel(UICampaignChunk& chunk) {
    constexpr float kHeight = 100;
    constexpr float kLongest = 440;

    SceneObject& room = Row(*chunk.root, "sideLabel",
                            {.place = place::At(place::kTopLeft, {kLongest, kHeight}, {0, -kMargin})});
    SceneObject& pill = Row(room, "pill", {.gap = 16, .padding = {.left = kMargin, .right = 40}});
    // Reaches a full pill height further left than the pill itself, so the rounded left end lies
    // outside and the label seems to grow out of the screen's edge.
    chunk.sideLabelBackgroundImage = Picture(pill, "sideLabelBackgroundImage",
                                             {.place = place::Fill({.left = -kHeight}),
                                              .sprite = Sprite::RoundedBox(kPillRadius),
                                              .mode = ImageMode::Sliced});
    chunk.sideLabelIconImage = Picture(pill, "sideLabelIconImage", {.size = 56});
    chunk.sideLabelText = Text(pill, "sideLabelText", {.paint = kWhite});
}

void BuildChunkRow(SceneObject& row) {
    // The list's row holder requires a ContentSizeFitter and a UICampaignChunk from the row's
    // root, so both belong on `row` and not on one of its children.
    LineUp(row, Axis::Vertical, {.fit = true});
    auto& chunk = row.Add<UICampaignChunk>();
    chunk.bandImage = Picture(
        row, "bandImage",
        {.place = place::Fill(), .sprite = Sprite::Box(), .opacity = kBandOpacity, .mode = ImageMode::Plain});

    // The band only stretches over the row, while this box carries an explicit height, the small
    // chunk's to begin with.
    chunk.root = Box(row, "root", {.height = Macros::CHUNK_HEIGHT_SMALL});
    SceneObject& motif = Box(*chunk.root, "motif");
    chunk.backgroundShadowImage = Picture(motif, "backgroundShadowImage", {.opacity = kMotifShadowOpacity});
    chunk.backgroundImage = Picture(motif, "backgroundImage", {.opacity = kMotifOpacity});
    AddSideLabel(chunk);
    chunk.pathContainer = Box(*chunk.root, "pathContainer");

    chunk.firstChunkTemplate = PathTemplate(path_shapes::kFirst);
    chunk.smallTemplates = PathTemplates(path_shapes::kSmall);
    // The suffix of these fields is the number of bonuses in the shape, _1 for one and _2 for two.
    chunk.mediumTemplates_1 = PathTemplates(path_shapes::kMediumWithOneBonus);
    chunk.mediumTemplates_2 = PathTemplates(path_shapes::kMediumWithTwoBonuses);
    chunk.largeTemplates_1 = PathTemplates(path_shapes::kLargeWithOneBonus);
    chunk.largeTemplates_2 = PathTemplates(path_shapes::kLargeWithTwoBonuses);
    chunk.checkpointTemplate = CheckpointTemplate();
    chunk.trophyTemplate = TrophyTemplate();
}

}  // namespace

UICampaignScreen& BuildCampaignScreen(SceneObject& parent) {
    auto& screen = parent.AddChildWith<UICampaignScreen>(place::Fill());
    SceneObject& root = screen.Object();
    screen.ID = SCREENS::CAMPAIGN;
    Backdrop(root);

    // Starts below the header, leaving free the strip that `bar` fills further down. Both use
    // kHeaderHeight and have to change together.
    screen.scroller =
        Box(root, "scroller", {.place = place::Fill({.top = kHeaderHeight})}).Add<CampaignListAdapter>();
    screen.scroller->parameters.rowTemplate = {"UICampaignChunk", BuildChunkRow};
    // Only an estimate, as the adapter has a row measured when it binds one whose size is pending.
    screen.scroller->parameters.estimatedRowHeight = Macros::CHUNK_HEIGHT_MEDIUM;

    SceneObject& bar = Box(root, "bar", {.place = place::Top(kHeaderHeight)});
    AddLip(bar, {.surface = {.lip = kRaisedSurface.lip}, .radius = 0});
    AddFill(bar, {.surface = {Role::Background}, .radius = 0});
    screen.backButton = BuildMenuHeader(root, "MAIN_CAMPAIGN").backButton;

    // The whole screen fades in while the list alone slides from a shift of -80 to its resting
    // place at 0.
    screen.animator = AddHiddenAnimator(
        root, {.entry = {Change(root, Property::Alpha, 0, 1),
                         Change(screen.scroller->Object(), Property::ShiftY, -80, 0, {.duration = 0.35f})}});
    return screen;
}

}  // namespace quendale
