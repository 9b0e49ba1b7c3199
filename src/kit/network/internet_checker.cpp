/*
 * Polls a probe address, turns the answers into an online flag and raises an event when that flag
 * flips. `Start` launches a single loop that asks, compares, raises and waits for as long as
 * `active` is set. The header query shares the request helper but leaves the flag alone.
 */
#include "kit/network/internet_checker.h"

#include <utility>

#include "kit/network/round_trip.h"
#include "platform/console.h"
#include "platform/printable.h"
#include "platform/product_settings.h"

namespace quendale {
namespace {

constexpr int kNoContent = 204;
constexpr double kSecondsAfterSuccess = 5;
constexpr double kSecondsAfterFailure = 3;

Task<HttpResponse> Get(std::string address) {
    return RoundTrip({.url = std::move(address)});
}

}  // namespace

const std::string& InternetChecker::Portal() {
    return Service<ProductSettings>().probeUrl;
}

void InternetChecker::Start() {
    active = true;
    // After `Stop` the old loop may still be in its last wait. Setting `active` again lets it
    // carry on, and the `Running` test keeps a second loop from starting beside it.
    if (!Portal().empty() && !loop.Running()) loop = StartRoutine(CheckLoop(Portal()));
}

Task<std::string> InternetChecker::GetHeader(std::string address, std::string headerName) {
    const HttpResponse response = co_await Get(address);
    if (!response.Answered()) co_return "";

    std::string head = std::to_string(response.status);
    for (const auto& [name, value] : response.headers)
        head += fmt::format("\n{}: {}", ForLog(name), ForLog(value));
    console::Error("{}", head);
    co_return response.IsHttpError() ? "" : response.headers.Find(headerName).value_or("");
}

Task<int> InternetChecker::GetHeaderStatus(std::string address) {
    const HttpResponse response = co_await Get(address);
    co_return response.IsHttpError() ? 0 : response.status;
}

Routine InternetChecker::CheckLoop(std::string address) {
    while (active) {
        const int status = co_await GetHeaderStatus(address);
        // The new verdict is stored before the event, so a handler that reads `HasInternet` sees
        // it. A failed first probe raises nothing, as the flag starts out false.
        const bool wasOnline = std::exchange(online, status == kNoContent);
        if (online != wasOnline) OnConnectionStatusChanged->Raise(*this, online);
        co_await Seconds(online ? kSecondsAfterSuccess : kSecondsAfterFailure);
    }
}

}  // namespace quendale
