#pragma once
// One ping in flight, polled once per frame by its sender. Dropping the request
// abandons the ping.

namespace Veltra {

class IPingRequest {
public:
    virtual ~IPingRequest() = default;

    // True once an answer (or a refusal) has come back.
    virtual bool IsDone() const = 0;
    // The round trip in milliseconds; -1 while not done or when nothing answered.
    virtual int Time() const = 0;
};

}  // namespace Veltra
