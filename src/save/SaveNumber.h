// A saved 32-bit number: masked in memory, stored as the object {"v": n}. SaveInt and SaveUInt.
#pragma once
#include "engine/FieldList.h"
#include "engine/Obscured.h"

namespace Korvane::Save {

template <typename T>
class SaveNumber {
public:
    T v = 1;
    Engine::Obscured<T> obscuredValue{1}; // not written

    SaveNumber() = default;
    SaveNumber(T value) : v(value), obscuredValue(value) {}

    T Value() const { return obscuredValue; }
    operator T() const { return Value(); }

    void OnBeforeSerialize() { v = obscuredValue; }
    void OnAfterDeserialize() { obscuredValue = v; }

    static const Engine::FieldList<SaveNumber>& Fields() {
        static const auto list = Engine::FieldList<SaveNumber>().Add("v", &SaveNumber::v);
        return list;
    }
};

} // namespace Korvane::Save
