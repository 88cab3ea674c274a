#pragma once
// A value whose every write notifies: each write of Value stores it and then calls the
// handlers of ChangedCallback with the new value, also when it equals the old one (listeners
// use a write as "refresh now", not only as "it changed").
//
// Written as {"value": ...}. It is made with its initial value, which notifies nobody.

#include <string>
#include <tuple>
#include <utility>

#include "core/Callback.h"
#include "data/saveload/Field.h"

namespace General {

template <typename T>
class ObservableObject {
public:
    explicit ObservableObject(T initialValue) : value_(std::move(initialValue)) {}

    Callback<T>& ChangedCallback() { return changedCallback_; }

    const T& Value() const { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        changedCallback_.Raise(value_);
    }

    static constexpr auto Fields() { return std::tuple{SaveLoad::Field{"value", &ObservableObject::value_}}; }

    static std::string SerializedTypeName() requires SaveLoad::HasTypeName<T> {
        return "ObservableObject<" + SaveLoad::TypeName<T>::Get() + ">";
    }

private:
    Callback<T> changedCallback_;
    T value_;
};

}  // namespace General
