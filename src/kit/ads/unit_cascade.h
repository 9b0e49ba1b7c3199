#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "kit/ads/ad_info.h"
#include "platform/text.h"

namespace quendale {

// The units of one format, and the order in which they are asked for an advert.
template <class Format>
class UnitCascade {
public:
    using Request = std::function<void(Format&)>;
    using Answered = std::function<void(Format&, bool filled)>;

    template <class Adapter>
    void CreateUnits(const AdDataDictionary& table) {
        for (const auto& [key, info] : table) {
            if (info.Code().empty() || info.Source != AdSource::AdMob) continue;
            auto& unit = units[ToLower(key)] = std::make_unique<Adapter>();
            if (info.IsPremium) Format::SetPremium(true);
            unit->Initialize(info.Code());
        }
    }

    // Keys that name no unit are dropped.
    void SetOrder(std::string_view keys) {
        order.clear();
        for (const std::string& key : Split(ToLower(keys), ',', EmptyPieces::Drop)) {
            if (const auto found = units.find(key); found != units.end())
                order.push_back(found->second.get());
        }
    }

    bool Empty() const { return order.empty(); }

    // Has `request` ask one unit after the other until one has an advert, and returns whether one had.
    // `answered` hears of each answer.
    Task<bool> Walk(Request request, Answered answered) {
        using State = typename Format::State;
        // By index, since the order may be replaced during a wait.
        for (std::size_t i = 0; i < order.size(); ++i) {
            Format& unit = *order[i];
            request(unit);
            co_await Until([] { return Format::GetState() != State::Requesting; });

            // An advert may be showing already, or be over, by the time its arrival is noticed here.
            const bool filled =
                Format::GetState() != State::RequestFailed && Format::GetState() != State::None;
            if (answered) answered(unit, filled);
            if (filled) co_return true;
        }
        Format::OnCascadeFailed();
        co_return false;
    }

private:
    std::map<std::string, std::unique_ptr<Format>> units;
    std::vector<Format*> order;
};

}  // namespace quendale
