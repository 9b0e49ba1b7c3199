#pragma once

#include "engine/scene/routine.h"
#include "platform/http.h"

namespace quendale {

// Sends the request through the world's client and waits for its end. One that the client refuses ends as a
// failed exchange.
Task<HttpResponse> RoundTrip(HttpRequest request);

}  // namespace quendale
