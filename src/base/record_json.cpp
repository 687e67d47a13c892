/*
 * Reads JSON scalars and BigDouble into fields. Each overload pairs a kind check with a conversion
 * and leaves the verdict to TakeIf, which writes only when the kind fits.
 */
#include "base/record_json.h"

namespace {

// Null succeeds without a write, so the default survives; a wrong kind fails. `read` is an
// argument, so the conversion runs before `fits` is looked at.
template <class T>
bool TakeIf(bool fits, const Json& json, T& value, T read) {
    if (fits) value = std::move(read);
    return fits || json.IsNull();
}

}  // namespace

bool FromJson(const Json& json, bool& value) {
    return TakeIf(json.IsBool(), json, value, json.AsBool());
}

bool FromJson(const Json& json, int& value) {
    return TakeIf(json.IsNumber(), json, value, json.AsInt());
}

bool FromJson(const Json& json, int64_t& value) {
    return TakeIf(json.IsNumber(), json, value, json.AsLong());
}

bool FromJson(const Json& json, float& value) {
    return TakeIf(json.IsNumber(), json, value, static_cast<float>(json.AsDouble()));
}

bool FromJson(const Json& json, double& value) {
    return TakeIf(json.IsNumber(), json, value, json.AsDouble());
}

bool FromJson(const Json& json, std::string& value) {
    return TakeIf(json.IsString(), json, value, json.AsString());
}

bool FromJson(const Json& json, BigDouble& value) {
    // The mantissa alone decides whether the object fits.
    return TakeIf(json["mantissa"].IsNumber(), json, value,
                  BigDouble(json["mantissa"].AsDouble(), json["exponent"].AsLong()));
}
