#pragma once
// A game value whose every write notifies (money, destruction progress): each write of Value
// stores it and then calls the handlers of DataChanged with the new value, also when it equals
// the old one. A new one holds the type's default (0, 0.0, empty).
//
// Written as {"value": ...}.

#include <string>
#include <tuple>
#include <utility>

#include "core/Callback.h"
#include "data/saveload/Field.h"

namespace Ferrox {

template <typename T>
class SerializedObservableData {
public:
    SerializedObservableData() = default;

    General::Callback<T>& DataChanged() { return dataChanged_; }

    const T& Value() const { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        dataChanged_.Raise(value_);
    }

    static constexpr auto Fields() {
        return std::tuple{General::SaveLoad::Field{"value", &SerializedObservableData::value_}};
    }

    static std::string SerializedTypeName() requires General::SaveLoad::HasTypeName<T> {
        return "SerializedObservableData<" + General::SaveLoad::TypeName<T>::Get() + ">";
    }

private:
    General::Callback<T> dataChanged_;
    T value_{};
};

}  // namespace Ferrox
