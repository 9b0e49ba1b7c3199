/*
 * Builds the endless campaign chunk by chunk on request. Finished chunks are not kept, so looking
 * up a single level builds its whole chunk. `GetChunk` gathers the normal levels, settles one
 * category for them, lets each work out its info and adds bonus levels modelled on the first.
 * Levels whose index lies in the pool are the store's own objects and are changed in place; the
 * others are generated from a seed that depends on the chunk. The order of categories is derived
 * from `levels` and `categories`, so both must be loaded before it.
 */
#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

#include "game/puzzle/digit_table.h"
#include "game/puzzle/qd_data.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quendale {

namespace {

// Another value would give the chunks after the hand-made ones other categories.
constexpr int kCategoryOrderSeed = 113322;
// Each category comes round at least this often before the order repeats.
constexpr int kCategoryRounds = 2;

// Beyond the pool every level has this size and 12, 13 or 14 words.
constexpr GridSize kEndlessSize{13, 13};
constexpr int kEndlessFewestWords = 12;
constexpr int kEndlessWordCounts = 3;

// Chunk 4 and position 1 give "4_1_bonus", which `ParseAddress` reads as an ID of three parts.
std::string BonusLevelID(int chunk, int position) {
    return fmt::format("{}_{}_bonus", chunk, position);
}

struct LevelAddress {
    int chunk;
    int position;
};

// Reads the two numbers at the start of an ID of so many parts, when the table has such a level.
std::optional<LevelAddress> ParseAddress(std::string_view id, std::size_t partCount,
                                         const DigitTable& table) {
    const std::vector<std::string> parts = Split(id, '_');
    if (parts.size() != partCount) return std::nullopt;
    // Text that is no number becomes -1, which the range check below refuses. That check tests the
    // chunk before it asks the table for a count.
    const int chunk = ParseInt(parts[0]).value_or(-1);
    const int position = ParseInt(parts[1]).value_or(-1);
    if (chunk < 0 || chunk > QDData::kLastChunk || position < 0 || position >= table.CountIn(chunk))
        return std::nullopt;
    return LevelAddress{chunk, position};
}

}  // namespace

std::shared_ptr<QDCampaignChunk> QDData::GetChunk(int index) {
    index = std::clamp(index, 0, kLastChunk);
    const QDCampaignLevels normal = GatherLevels(index);
    // The category has to be settled before the chunk is created from it and before any level
    // processes its info. Both this call and `front` below rely on a chunk having at least one
    // normal level.
    UnifyCategory(normal, index);

    const QDCampaignLevel& first = *normal.front();
    auto chunk = std::make_shared<QDCampaignChunk>(index, GetCategory(first.rawCategoryID));
    for (const auto& level : normal) {
        level->ProcessInfo(*this);
        chunk->AddLevel(level);
    }

    const DigitTable& table = DigitTable::BonusLevels();
    for (int position = 0; position < table.CountIn(index); ++position) {
        auto bonus = std::make_shared<QDCampaignLevel>();
        // Bonus levels are numbered in a sequence of their own, taken from their own table, and
        // are new objects at each call.
        bonus->SetIDAndIndex(BonusLevelID(index, position), table.FirstIndexOf(index) + position);
        bonus->SetRawInfo(first.rawCategoryID, {}, first.boardSize, first.wordCount);
        bonus->SetBonusLevel();
        bonus->ProcessInfo(*this);
        chunk->AddBonusLevel(std::move(bonus));
    }
    return chunk;
}

QDCampaignLevels QDData::GatherLevels(int chunkIndex) const {
    const DigitTable& table = DigitTable::NormalLevels();
    // Seeding with the chunk's index makes a generated level get the same word count whenever its
    // chunk is built.
    DeterministicRandom generator(chunkIndex);
    QDCampaignLevels gathered;
    for (int position = 0; position < table.CountIn(chunkIndex); ++position) {
        const int index = table.FirstIndexOf(chunkIndex) + position;
        // With 100 levels in the pool, index 99 is the shared level and index 100 a new one. The
        // method is const, yet the shared levels it points to are renumbered.
        const bool pooled = index < std::ssize(levels);
        QDCampaignLevel& level =
            *gathered.emplace_back(pooled ? levels[index] : std::make_shared<QDCampaignLevel>());
        level.SetIDAndIndex(fmt::format("{}_{}", chunkIndex, position), index);
        // A pooled level keeps the size and word count from its table and uses up no random
        // number.
        if (pooled) continue;
        level.boardSize = kEndlessSize;
        level.wordCount = kEndlessFewestWords + generator.NextInt(kEndlessWordCounts);
    }
    return gathered;
}

// The first level decides the category of the whole chunk.
void QDData::UnifyCategory(const QDCampaignLevels& chunkLevels, int chunkIndex) {
    const QDCampaignLevel& first = *chunkLevels.front();
    // A first level without a fixed category takes the chunk's turn in the campaign order, and the
    // other levels follow it whatever they had.
    if (first.rawCategoryID == QDCampaignLevel::kAnyCategory) {
        const std::string id = GetCategoryIDByIndex(chunkIndex);
        for (const auto& level : chunkLevels) level->SetRawCategory(id);
        return;
    }
    for (const auto& level : chunkLevels | std::views::drop(1)) {
        if (level->rawCategoryID == first.rawCategoryID) continue;
        level->ResetInfo();
        level->SetRawCategory(first.rawCategoryID);
    }
}

std::shared_ptr<QDCampaignLevel> QDData::GetLevel(int index) {
    if (index < 0) return nullptr;
    const auto chunk = GetChunk(DigitTable::NormalLevels().ChunkOf(index));
    // The chunk expects a position within itself: index 43 in a chunk that starts at 40 is
    // position 3.
    return chunk->GetLevel(index - chunk->GetLevelStartEnd().first);
}

std::shared_ptr<QDCampaignLevel> QDData::GetLevel(std::string_view id) {
    const auto address = ParseAddress(id, 2, DigitTable::NormalLevels());
    return address ? GetChunk(address->chunk)->GetLevel(address->position) : nullptr;
}

std::shared_ptr<QDCampaignLevel> QDData::GetBonusLevel(int index) {
    if (index < 0) return nullptr;
    return GetChunk(DigitTable::BonusLevels().ChunkOf(index))->GetBonusLevel(index, true);
}

int QDData::GetChunckIndexFromBonusLevelID(std::string_view id) {
    const auto address = ParseAddress(id, 3, DigitTable::BonusLevels());
    // Only two parts were parsed, so the ID is built again and compared. This refuses a different
    // ending, as in "4_1_other", and numbers written in another way, as in "04_1_bonus".
    return address && id == BonusLevelID(address->chunk, address->position) ? address->chunk : -1;
}

std::string QDData::GetCategoryIDByIndex(int chunkIndex) {
    // Works out the order on first use if `ProcessData` has not done so. The second test keeps the
    // remainder below from dividing by zero. With 30 entries, chunk 64 takes entry 4.
    if (campaignCategories.empty()) ProcessCampaignCategories();
    if (campaignCategories.empty()) return {};
    return campaignCategories[chunkIndex % campaignCategories.size()];
}

// The hand-made chunks keep their categories; the others follow in a shuffle that is the same for everyone.
void QDData::ProcessCampaignCategories() {
    campaignCategories.clear();
    std::map<std::string, int> uses;
    const auto append = [&](const std::string& id) {
        ++uses[id];
        campaignCategories.push_back(id);
    };

    const DigitTable& table = DigitTable::NormalLevels();
    // Looks at the first level of each chunk that starts inside the pool, and stops at the first
    // one open to any category.
    for (int chunk = 0; table.FirstIndexOf(chunk) < std::ssize(levels); ++chunk) {
        const std::string& id = levels[table.FirstIndexOf(chunk)]->rawCategoryID;
        if (id == QDCampaignLevel::kAnyCategory) break;
        if (!id.empty()) append(id);
    }

    DeterministicRandom generator(kCategoryOrderSeed);
    for (int round = 0; round < kCategoryRounds; ++round) {
        std::vector<std::string> due;
        for (const auto& category : categories) {
            // Uses by hand-made chunks count as rounds already served. A category used there once
            // sits out round 0 and is drawn in round 1; one used twice or more is not drawn at
            // all.
            if (uses[category->ID] == round) due.push_back(category->ID);
        }
        // Draws without putting back, so a category comes once per round. `append` must run before
        // `erase`, since it reads the drawn entry by reference.
        while (!due.empty()) {
            const auto drawn = due.begin() + generator.NextInt(static_cast<int>(due.size()));
            append(*drawn);
            due.erase(drawn);
        }
    }
}

void QDData::RunTest2(int chunkCount) {
    std::string listing;
    for (int index = 0; index < chunkCount; ++index) listing += GetChunk(index)->PrintChunk();
    console::Info("{}", listing);
    WriteFileAtomically(World::Current().DataFolder() / "new_chunks.txt", listing);
}

void QDData::RunTest3() {
    for (const int index : {64, 65}) GetChunk(index);
}

}  // namespace quendale
