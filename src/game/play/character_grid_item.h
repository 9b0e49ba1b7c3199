#pragma once

#include <array>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace quendale {

// One cell of the board. Its letter has three looks, of which at most one shows: normal, under the drag, and
// part of a found word.
class CharacterGridItem : public Component {
public:
    Ref<Label> characterText;
    Ref<Label> characterHighlightText;
    Ref<Label> characterSelectedText;
    // The mark of a letter hint stays until the letter is found; the other two remove themselves.
    ObjectTemplate hintLetterTemplate;
    ObjectTemplate hintWordTemplate;
    ObjectTemplate wordGuessedTemplate;

    int Row = 0;
    int Col = 0;

    // These three act on all the looks.
    void SetText(std::string_view letter);
    void SetScale(Vec2 scale);
    void SetAnchoredPosition(Vec2 position);
    Vec2 GetScale() const { return characterText->Transform().Scale(); }
    Font GetFont() const { return characterHighlightText->Style().font; }
    void ResetItem();

    void SetHighlighted();
    // Ends the highlight. A found letter goes back to its found look.
    void SetNormal();
    void SetSelected();
    // The letter is out of the game at once, and is blown away after the delay.
    void SetDisabled(float delay);
    bool IsHidden() const { return isHidden; }

    void HintLetter();
    void HintWord();

private:
    std::array<Ref<Label>, 3> Looks() const {
        return {characterText, characterHighlightText, characterSelectedText};
    }
    void ShowOnly(const Label* shown);
    void ChangeLook(Label& next, float scale);
    SceneObject& Spawn(const ObjectTemplate& effect);

    bool alreadySelected = false;
    bool isHidden = false;
    Ref<Label> look;
    Ref<SceneObject> letterParticles;
    Ref<SceneObject> wordParticles;
    Ref<SceneObject> selectedParticles;
};

}  // namespace quendale
