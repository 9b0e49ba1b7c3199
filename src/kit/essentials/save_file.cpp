/*
 * Converts JSON text to a save file's bytes and back, and wraps that in disk access. Packing
 * encodes as Base64 and then shifts each byte by a repeating offset; unpacking undoes the two in
 * reverse order. A failure while decoding or understanding a file ends in its being set aside.
 */
#include "kit/essentials/save_file.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "engine/scene/record.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace quendale::save_file {
namespace {

constexpr std::array kOffsets{2, 3, 4, 5, 6, 7, 8, 9, 1};

// Goes by blocks of sixteen periods, which the compiler can turn into vector additions: the statistics run
// to megabytes and are written within a frame.
void Shift(std::string& bytes, int direction) {
    // Sixteen periods of nine make 144 bytes, so each block starts again at the first offset, as
    // does the shorter remainder.
    std::array<char, 16 * kOffsets.size()> block;
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(direction * kOffsets[i % kOffsets.size()]);

    std::span<char> rest(bytes);
    const auto add = [&](std::size_t count) {
        // The cast wraps a sum that leaves the range of a byte, so shifting back restores it
        // exactly.
        for (std::size_t i = 0; i < count; ++i) rest[i] = static_cast<char>(rest[i] + block[i]);
    };
    for (; rest.size() >= block.size(); rest = rest.subspan(block.size())) add(block.size());
    add(rest.size());
}

}  // namespace

void Encode(std::string& bytes) {
    Shift(bytes, 1);
}

void Decode(std::string& bytes) {
    Shift(bytes, -1);
}

std::string Pack(std::string_view json) {
    std::string bytes = crypto::EncodeBase64(json);
    Encode(bytes);
    return bytes;
}

std::string Unpack(std::string bytes) {
    Decode(bytes);
    std::optional<std::string> json = crypto::DecodeBase64(bytes);
    if (!json) throw RecordError("not a save file");
    return *std::move(json);
}

void Write(const std::filesystem::path& path, std::string_view json) {
    WriteFileAtomically(path, Pack(json));
}

void Read(const std::filesystem::path& path, const std::function<void(std::string_view)>& understand) {
    // Stays outside the `try`, so that a failed read is not taken for damage.
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return;
    try {
        understand(Unpack(*std::move(bytes)));
    } catch (const std::exception& error) {
        SetAsideDamaged(path, error.what());
    }
}

}  // namespace quendale::save_file
