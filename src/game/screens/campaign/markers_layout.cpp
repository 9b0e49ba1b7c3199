/*
 * Builds the markers of the campaign path: level discs, bonus discs, trophies and chests. A
 * builder creates all the looks of its marker at once and describes with tracks which parts show
 * at which value of an animator parameter, so changing a look later means setting a parameter and
 * not rebuilding. For the discs, helpers add their tracks to one shared list, which the builder
 * hands to the animator at the end. These tracks are keyed by the numeric values of the level
 * status, so the order of that enum matters here.
 */
#include "game/screens/campaign/markers_layout.h"

#include <cmath>
#include <initializer_list>

#include "engine/ui/place.h"
#include "game/config/macros.h"
#include "game/screens/campaign/ui_campaign_prize_chunk.h"
#include "game/screens/style/boxes.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/content.h"

namespace quendale {
namespace {

using Status = UICampaignLevel::LEVEL_STATUS;
using enum UICampaignLevel::LEVEL_STATUS;

constexpr float kLockedScale = 0.9f;
constexpr float kLockedOpacity = 0.6f;
constexpr int kStarCount = 3;
constexpr Vec2 kRaysSize{460, 460};

// A property that has one value in these states and another in all the rest.
Track In(std::initializer_list<Status> states, SceneObject& target, Property property, float value,
         float otherwise) {
    // The chosen states are keyed first and the second loop visits them again with `otherwise`, so
    // the result relies on the curve keeping the first key at a given time.
    Track track{target, property, {}};
    for (const Status state : states) track.curve.AddKey({static_cast<float>(state), value});
    // Covers the values from 0 to BONUS_SOLVED. A status numbered above that would get no key of
    // its own.
    for (int state = 0; state <= static_cast<int>(BONUS_SOLVED); ++state) {
        track.curve.AddKey({static_cast<float>(state), otherwise});
    }
    return track;
}

Track ShownIn(std::initializer_list<Status> states, SceneObject& target) {
    return In(states, target, Property::Active, 1, 0);
}

// For a bool parameter.
Track ShownWhile(bool value, SceneObject& target) {
    // Time 0 stands for false and 1 for true. ShownWhile(false, x) has the keys 1 at 0 and 0 at 1,
    // so x disappears once the parameter is set.
    return {target, Property::Active, {{0, value ? 0.0f : 1.0f}, {1, value ? 1.0f : 0.0f}}};
}

SceneObject& Disc(SceneObject& parent, std::string name, const Paint& paint,
                  const Placement& place = place::Fill(), float opacity = 1) {
    return Picture(parent, std::move(name),
                   {.place = place, .sprite = Sprite::Disc(), .paint = paint, .opacity = opacity})
        .Object();
}

// At the parent's upper right corner, and that much outside it.
SceneObject& LockBadge(SceneObject& parent, float overhang) {
    SceneObject& badge =
        Disc(parent, "lock", Role::Quiet, place::At(place::kTopRight, {64, 64}, {overhang, overhang}));
    IconPicture(badge, Icon::Lock, 38, Role::Card);
    return badge;
}

// Three stars on an arc. The first lights up when the blend's parameter reaches `firstValue`.
void AddStars(SceneObject& parent, float size, float sag, float firstValue, Tracks& blend) {
    const Sprite sprite = LoadSprite("star");
    for (int i = 0; i < kStarCount; ++i) {
        const float side = static_cast<float>(i - 1);
        // `side` runs through -1, 0 and 1. With a size of 68 and a sag of 18, the outer stars sit
        // 63.92 to either side of the middle one and 18 above it.
        const Placement place = place::Centred({size, size}, {side * size * 0.94f, std::abs(side) * sag});
        SceneObject& socket =
            Picture(parent, "socket", {.place = place, .sprite = sprite, .paint = Role::Raised}).Object();
        // Has no track and stays in place, so it shows wherever the lit star in front is switched
        // off.
        Picture(socket, "unlit", {.sprite = sprite, .paint = Role::Quiet, .opacity = 0.3f});
        SceneObject& star = Picture(socket, "star", {.sprite = sprite, .paint = kStarColor}).Object();

        const float lit = firstValue + static_cast<float>(i);
        // Star i is off at firstValue + i - 1 and on one step later. With a firstValue of 1, a
        // parameter of 2 lights the first two stars and leaves the third dark.
        blend.push_back({star, Property::Active, {{lit - 1, 0}, {lit, 1}}});
    }
}

// A card disc that lies flat and pale in the state `locked`. The campaign makes the sound of a tap.
UICampaignLevel& AddDisc(SceneObject& parent, const Placement& place, Status locked, Tracks& looks) {
    auto& level = parent.AddChildWith<UICampaignLevel>(place);
    level.animator = level.Object().Add<Animator>();
    level.button = Pressable(level.Object(), "button", {.surface = kRaisedSurface, .radius = kPillRadius},
                             {.clicks = false, .fades = false});

    SceneObject& button = level.button->Object();
    // This scale acts on the level's object and the one for NEXT on the button inside it, so no
    // two tracks of a blend drive the same property of one object.
    looks.push_back(In({locked}, level.Object(), Property::Scale, kLockedScale, 1));
    // The lookups go by name and are dereferenced at once, so they depend on Pressable making
    // children called `lip` and `fill`.
    looks.push_back(In({locked}, *button.Find("lip"), Property::Active, 0, 1));
    looks.push_back(In({locked}, *button.Find("fill"), Property::Opacity, kLockedOpacity, 1));
    return level;
}

// Lays another surface over the disc's own in one state. Returns its face.
SceneObject& Resurface(const Button& button, const Surface& surface, Status state, Tracks& looks) {
    SceneObject& face = FaceOf(button);
    // The surface needs both a lip and a fill, as both are dereferenced. Opposite insets move the
    // disc down by kLip without changing its size.
    SceneObject& lip =
        Disc(button.Object(), "otherLip", *surface.lip, place::Fill({.top = kLip, .bottom = -kLip}));
    // Takes the face's position among the siblings, which puts the new lip behind the face.
    lip.SetSiblingIndex(face.SiblingIndex());
    SceneObject& cover = Disc(face, "otherFace", *surface.fill);

    looks.push_back(ShownIn({state}, lip));
    looks.push_back(ShownIn({state}, cover));
    // Only the disc's own fill gives way. Its lip stays on and is covered by the new one, which
    // has the same shape.
    looks.push_back(In({state}, *button.Object().Find("fill"), Property::Active, 0, 1));
    return cover;
}

// A card in front of rays that shine once the player has come this far. Returns the rays.
Image& AddPrizeCard(UICampaignPrizeChunk& prize, std::string raysName, Vec2 size) {
    // Everything visible hangs below this one object, so a single track can hide the whole prize,
    // as the chest does.
    SceneObject& marker = prize.Object().AddChild("marker", place::Centred(size));
    Image& rays =
        Picture(marker, std::move(raysName), {.place = place::Centred(kRaysSize), .paint = kCoinColor});
    prize.button =
        Pressable(marker, "button", {.surface = kRaisedSurface}, {.clicks = false, .fades = false});

    // Sits on the prize's object and not on the marker, so it isn't switched off when the marker
    // is hidden.
    prize.animator = prize.Object().Add<Animator>();
    // One parameter swaps the two: the lock badge shows at false and the rays at true.
    prize.animator->AddBlend(Macros::ANIMATION_UNLOCK,
                             {ShownWhile(true, rays.Object()), ShownWhile(false, LockBadge(marker, 22))});
    return rays;
}

}  // namespace

UICampaignLevel& BuildLevelDisc(SceneObject& parent, const Placement& place) {
    constexpr float kNextScale = 1.2f;
    constexpr float kNumberType = 64;
    constexpr Placement kNumberPlace = place::Fill(Insets::Sides(18, 40));

    // Gathers the tracks of all the helpers below, since they depend on the same status and go
    // into one blend.
    Tracks looks;
    UICampaignLevel& level = AddDisc(parent, place, LOCKED, looks);
    SceneObject& face = FaceOf(*level.button);

    level.levelText1 = Text(face, "levelText1", {.place = kNumberPlace, .size = kNumberType});
    // In NEXT the cover brings a number in its own ink, so the plain one has to go.
    looks.push_back(In({NEXT}, level.levelText1->Object(), Property::Active, 0, 1));
    looks.push_back(In({LOCKED}, level.levelText1->Object(), Property::Opacity, 0.75f, 1));
    looks.push_back(ShownIn({LOCKED}, LockBadge(face, 6)));

    SceneObject& next = Resurface(*level.button, kMainSurface, NEXT, looks);
    // A child of the cover, so it appears and disappears with it and needs no track.
    level.levelText2 =
        Text(next, "levelText2", {.place = kNumberPlace, .size = kNumberType, .paint = Role::OnMain});
    SceneObject& halo =
        Disc(level.button->Object(), "halo", Role::Main, place::Fill({-24, -19, -24, -29}), 0.22f);
    // The first sibling lies behind the others, so the halo shows only where its negative insets
    // let it stick out around the button.
    halo.SetSiblingIndex(0);
    looks.push_back(ShownIn({NEXT}, halo));
    looks.push_back(In({NEXT}, level.button->Object(), Property::Scale, kNextScale, 1));

    SceneObject& stars = level.Object().AddChild("stars", place::At(place::kBottom, {}, {0, -8}));
    // SOLVED_1 lights one star, SOLVED_2 two and SOLVED_3 three. This holds only while the three
    // values follow one another in the enum.
    AddStars(stars, 68, 18, static_cast<float>(SOLVED_1), looks);
    // Hides the sockets and unlit stars as well, which have no tracks of their own.
    looks.push_back(ShownIn({SOLVED_1, SOLVED_2, SOLVED_3}, stars));

    level.animator->AddBlend(Macros::ANIMATION_STATE, std::move(looks));
    return level;
}

UICampaignLevel& BuildBonusDisc(SceneObject& parent, const Placement& place, UICampaignLevel& unlockedBy) {
    Tracks looks;
    UICampaignLevel& level = AddDisc(parent, place, BONUS_LOCKED, looks);
    level.dependentLevel = unlockedBy;
    SceneObject& face = FaceOf(*level.button);

    Image& rim = Picture(face, "rim", {.sprite = Sprite::Ring(0.06f), .paint = kCoinColor});
    // The gold rim marks the one state in which the bonus is open but not yet solved.
    looks.push_back(ShownIn({BONUS_UNLOCKED}, rim.Object()));
    // Kept in the level's field. No track here switches this row, in contrast to the rim and the
    // promise.
    level.bonusCoinsContainer =
        Row(face, "bonusCoinsContainer", {.gap = 6, .padding = Insets::Sides(22), .along = Align::Centre});
    CoinPicture(*level.bonusCoinsContainer, "coin", 54);
    level.bonusCoinsText = Text(*level.bonusCoinsContainer, "bonusCoinsText", {.size = 48});

    Image& promise = Picture(face, "promise", {.size = 92, .sprite = LoadSprite("coin"), .opacity = 0.7f});
    looks.push_back(ShownIn({BONUS_LOCKED}, promise.Object()));
    looks.push_back(ShownIn({BONUS_LOCKED}, LockBadge(face, 6)));

    // Has to come after the other parts of the face: the cover is then its last child and lies
    // over the row of coins, which stays active beneath it.
    IconPicture(Resurface(*level.button, kGoldSurface, BONUS_SOLVED, looks), Icon::Check, 104,
                kGoldSurface.ink);

    level.animator->AddBlend(Macros::ANIMATION_STATE, std::move(looks));
    return level;
}

void AddTrophyMarker(SceneObject& row) {
    constexpr Vec2 kCupSize{150, 150};

    auto& trophy = row.Add<UICampaignTrophy>();
    // Comes before the rest because it also sets the button and the animator that the lines below
    // use. The returned rays get no sprite here.
    trophy.trophyBackground = AddPrizeCard(trophy, "trophyBackground", {300, 272});
    SceneObject& face = FaceOf(*trophy.button);

    // The same size as the cup but 6 units lower, so it peeps out underneath.
    trophy.trophyShadow =
        Picture(face, "trophyShadow",
                {.place = place::At(place::kTop, kCupSize, {0, -20}), .paint = kBlack, .opacity = 0.1f});
    trophy.trophyImage = Picture(face, "trophyImage", {.place = place::At(place::kTop, kCupSize, {0, -14})});
    trophy.label = Text(face, "label", {.place = place::Bottom(48, {28, 0, 28, 14}), .size = kSmallType});

    Tracks stars;
    // Without sag the stars stand in a straight row. A firstValue of 1 makes the parameter a plain
    // count: 0 leaves all three dark and 3 lights them all.
    AddStars(face.AddChild("stars", place::At(place::kBottom, {}, {0, 86})), 46, 0, 1, stars);
    // The stars have a parameter of their own, so their number changes independently of the
    // unlocking.
    trophy.animator->AddBlend(Macros::ANIMATION_STARS, std::move(stars));
}

void AddChestMarker(SceneObject& row) {
    constexpr float kChestSize = 176;

    auto& checkpoint = row.Add<UICampaignCheckpoint>();
    // The rays get their sprite at once, as no field of the checkpoint keeps them for later.
    AddPrizeCard(checkpoint, "rays", {232, 208}).SetSprite(LoadSprite("chest_background"));
    SceneObject& face = FaceOf(*checkpoint.button);

    Image& closed = Picture(face, "closed", {.size = kChestSize, .sprite = LoadSprite("chest_closed")});
    Image& open = Picture(face, "open", {.size = kChestSize, .sprite = LoadSprite("chest_open")});
    // A second blend on the parameter that AddPrizeCard already uses, so the chest opens at the
    // same value that brings the rays and removes the lock.
    checkpoint.animator->AddBlend(Macros::ANIMATION_UNLOCK,
                                  {ShownWhile(false, closed.Object()), ShownWhile(true, open.Object())});
    // The button's parent is the `marker` object from AddPrizeCard, so hiding it takes the card,
    // the rays and the lock along.
    checkpoint.animator->AddBlend(Macros::ANIMATION_HIDDEN,
                                  {ShownWhile(false, *checkpoint.button->Object().Parent())});
}

}  // namespace quendale
