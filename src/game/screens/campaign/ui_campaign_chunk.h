#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quendale {

class QDCampaignChunk;

// One row of the map: a chunk's category, its path and, where there is one, the prize after it.
class UICampaignChunk final : public Component {
public:
    Ref<Label> sideLabelText;
    Ref<Image> sideLabelIconImage;
    Ref<Image> sideLabelBackgroundImage;
    Ref<Image> bandImage;
    // Siblings, alone in their parent.
    Ref<Image> backgroundImage;
    Ref<Image> backgroundShadowImage;
    // The chunk's own area, in a column that the prize row joins.
    Ref<SceneObject> root;
    Ref<SceneObject> pathContainer;

    // By the chunk's height, and by whether it has one bonus level or two.
    ObjectTemplate firstChunkTemplate;
    std::vector<ObjectTemplate> smallTemplates;
    std::vector<ObjectTemplate> mediumTemplates_1;
    std::vector<ObjectTemplate> mediumTemplates_2;
    std::vector<ObjectTemplate> largeTemplates_1;
    std::vector<ObjectTemplate> largeTemplates_2;
    ObjectTemplate checkpointTemplate;
    ObjectTemplate trophyTemplate;

    // Does nothing when the row shows that chunk already.
    void Setup(int chunkIndex);

private:
    void OnEnable() override;

    void ShowCategory();
    const std::vector<ObjectTemplate>& FittingTemplates() const;
    const ObjectTemplate& ChooseTemplate() const;
    void SetupPrizeSufix();

    std::shared_ptr<const QDCampaignChunk> chunk;
    Ref<SceneObject> prizeGO;
};

}  // namespace quendale
