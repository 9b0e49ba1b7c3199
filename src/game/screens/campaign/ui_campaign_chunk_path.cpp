/*
 * Pairs the stops of a built path with the levels of a chunk. `Setup` first collects the buttons
 * afresh, sorted by stop name and split into normal and bonus ones, then switches on and fills as
 * many as both sides have.
 */
#include "game/screens/campaign/ui_campaign_chunk_path.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/modes/campaign/campaign_chunk_progress.h"
#include "game/puzzle/qd_campaign_chunk.h"
#include "platform/text.h"

namespace quendale {

void UICampaignChunkPath::Setup(const QDCampaignChunk& chunk, const CampaignChunkProgress* progress) {
    Initialize();

    const auto fill = [progress](const auto& buttons, const QDCampaignLevels& shown, auto timeOf) {
        for (std::size_t i = 0; i < std::min(buttons.size(), shown.size()); ++i) {
            buttons[i]->Object().Parent()->SetActive(true);
            buttons[i]->Setup(
                shown[i], progress ? (progress->*timeOf)(shown[i]->ID) : CampaignChunkProgress::kUnsolved);
        }
    };
    // Normal levels go first: a bonus button asks the button it depends on for its level, and
    // would count as locked if that were still empty.
    fill(levels, chunk.GetLevels(), &CampaignChunkProgress::GetLevelTime);
    fill(bonusLevels, chunk.GetBonusLevels(), &CampaignChunkProgress::GetBonusLevelTime);
}

void UICampaignChunkPath::Initialize() {
    std::vector<SceneObject*> stops;
    for (SceneObject& stop : Object().Find(kLevelsName)->Children()) stops.push_back(&stop);
    // Names compare as text, so "Level_10" would come before "Level_2".
    std::ranges::sort(stops, {}, &SceneObject::Name);

    levels.clear();
    bonusLevels.clear();
    for (const SceneObject* stop : stops) {
        const bool bonus = ToLower(stop->Name()).find("coin") != std::string::npos;
        (bonus ? bonusLevels : levels).emplace_back(stop->GetInChildren<UICampaignLevel>());
    }
}

}  // namespace quendale
