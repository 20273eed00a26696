#include "app/startup/CommandLine.h"

#include "charts/ChartResolution.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <optional>

namespace {

constexpr std::string_view DataSwitch = "/DATA=";
constexpr std::string_view DrawLimitSwitch = "/DL=";

bool HasSwitch(const std::string& arg, std::string_view prefix) {
    return arg.size() >= prefix.size() &&
           UpperEquals(std::string_view(arg).substr(0, prefix.size()), prefix);
}

// The text after the first switch with the prefix, or nothing when no argument has it.
std::optional<std::string> SwitchValue(const TStringList& args, std::string_view prefix) {
    for (size_t i = 1; i < args.size(); ++i)
        if (HasSwitch(args[i], prefix)) return args[i].substr(prefix.size());
    return std::nullopt;
}

} // namespace

std::string GetDataParam(const TStringList& args) {
    const std::optional<std::string> value = SwitchValue(args, DataSwitch);
    if (!value) return "";
    // Trimmed only once expanded, so blanks before the name stay part of the file's name.
    return Trim(ExpandFileName(*value));
}

std::string GetProjectParam(const TStringList& args) {
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.empty() || HasSwitch(arg, DataSwitch) || HasSwitch(arg, DrawLimitSwitch)) continue;
        return ExpandFileName(arg);
    }
    return "";
}

void ReadDrawLimitParam(const TStringList& args) {
    const std::optional<std::string> value = SwitchValue(args, DrawLimitSwitch);
    int32_t limit = 0;
    if (value && TryStrToInt(*value, limit)) DrawLimit = limit;
}
