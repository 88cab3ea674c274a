#pragma once
// What the game uses of the device's ping facility: ping an address given as text and
// poll the request. A phone build puts the real facility behind this; PingStandIn
// serves everywhere else.

#include <memory>
#include <string_view>

#include "platform/network/IPingRequest.h"

namespace Veltra {

class IPingService {
public:
    virtual ~IPingService() = default;

    virtual std::unique_ptr<IPingRequest> Ping(std::string_view address) = 0;
};

}  // namespace Veltra
