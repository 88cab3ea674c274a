#pragma once
// Holds a container's state flag (deserializing, events muted) for the length of a hook and
// puts it back also when the hook fails, so a failed load cannot leave a container stuck in
// the middle of one.

namespace General {

class ScopedFlag {
public:
    // Sets `flag` to `during` now and to the opposite at the end of the scope.
    ScopedFlag(bool& flag, bool during) : flag_(flag), after_(!during) { flag_ = during; }
    ~ScopedFlag() { flag_ = after_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool after_;
};

}  // namespace General
