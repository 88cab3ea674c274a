#pragma once
// The serializer's hook pair as an interface, for code that wants to call the hooks of an
// object without knowing its type. Serializers do not need it: they call the hooks of every
// object that has them.

namespace General::SaveLoad {

class ISaveLoadCallbackReceiver {
public:
    virtual ~ISaveLoadCallbackReceiver() = default;

    // Just before the object's serialized fields are read for writing.
    virtual void BeforeWrite() = 0;
    // Just after the object's serialized fields have been filled.
    virtual void AfterRead() = 0;

protected:
    ISaveLoadCallbackReceiver() = default;
    ISaveLoadCallbackReceiver(const ISaveLoadCallbackReceiver&) = default;
    ISaveLoadCallbackReceiver(ISaveLoadCallbackReceiver&&) = default;
    ISaveLoadCallbackReceiver& operator=(const ISaveLoadCallbackReceiver&) = default;
    ISaveLoadCallbackReceiver& operator=(ISaveLoadCallbackReceiver&&) = default;
};

}  // namespace General::SaveLoad
