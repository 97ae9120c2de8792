#pragma once

#include "online/client/backend_client.h"

#include <memory>
#include <string>

namespace online {

// The home of the online service this installation uses: the server of the setting
// "backendAddress", or, without one, the embedded backend in platform::OnlineDirectory().
struct BackendChoice {
    // Null when the chosen home cannot be used (the reason is logged): the run stays offline.
    std::unique_ptr<BackendClient> client;
    // Names the home, so each keeps its own account: "embedded" or the address.
    std::string origin;
};

BackendChoice ChooseBackend();

} // namespace online
