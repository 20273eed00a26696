#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

/// Sets or unsets environment variables for one scope; at its end every variable that Set
/// touched has its value from before the first Set again.
class TScopedEnv {
public:
    TScopedEnv() = default;
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;
    ~TScopedEnv() {
        for (const auto& [name, value] : Saved)
            Apply(name, value);
    }

    /// Sets the variable to `value`, or unsets it for std::nullopt.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (!Saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> Saved;
};
