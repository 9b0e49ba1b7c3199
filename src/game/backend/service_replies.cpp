/*
 * Turns a reply's text into a record, or into nothing when it cannot be read or a required member
 * is empty.
 */
#include "game/backend/service_replies.h"

#include "engine/scene/record.h"

namespace quendale {
namespace {

template <class Reply>
std::optional<Reply> Read(std::string_view text) {
    // Only a RecordError counts as an unreadable text; other exceptions pass on to the caller.
    try {
        return FromJsonText<Reply>(text);
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<InstallationKey> InstallationKey::CreateFromJSON(std::string_view text) {
    const auto key = Read<InstallationKey>(text);
    // An ID without its secret, or a secret without its ID, counts as no key at all.
    return key && !key->InstallationID.empty() && !key->SecretKey.empty() ? key : std::nullopt;
}

std::optional<SessionKey> SessionKey::CreateFromJSON(std::string_view text) {
    const auto key = Read<SessionKey>(text);
    return key && !key->SessionID.empty() ? key : std::nullopt;
}

std::optional<ServerStatisticsData> ServerStatisticsData::CreateFromJSON(std::string_view text) {
    return Read<ServerStatisticsData>(text);
}

}  // namespace quendale
