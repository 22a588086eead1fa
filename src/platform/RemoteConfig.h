// Settings that can be changed from afar, over defaults that the game gives.
#pragma once

#include "platform/Service.h"

#include <map>
#include <variant>

namespace saltmarrow {

using RemoteValue = std::variant<bool, double, std::string>;
using RemoteValueMap = std::map<std::string, RemoteValue, std::less<>>;

class RemoteConfig : public Service {
public:
    virtual void checkDependencies(Outcome done) = 0;
    virtual void setDefaults(RemoteValueMap values, Action done) = 0;
    /// Asks again only if the last answer is older than `cacheSeconds`. It always ends, whatever goes wrong.
    virtual void fetch(double cacheSeconds, Action done) = 0;
    /// Puts the last answer in force.
    virtual void activate(Outcome done) = 0;

    /// False, 0 or empty when the key has no value of that type. Numbers are within the range of an int.
    template <class T>
    T get(std::string_view key) const {
        const T* value = std::get_if<T>(find(key));
        return value ? *value : T{};
    }

protected:
    virtual const RemoteValue* find(std::string_view key) const = 0;
};

} // namespace saltmarrow
