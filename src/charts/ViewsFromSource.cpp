#include "charts/ViewsFromSource.h"

#include "charts/ViewPop.h"

#include <string>
#include <unordered_map>

int AddViewsFromSource(TViewPop& target, const TViewPop& source) {
    const int first = target.ViewCount();
    if (&target == &source) return first;
    for (int i = 1; i < source.ViewCount(); ++i) {
        const TView& view = *source.Views[size_t(i)];
        target.AddView(view.Name, false);
        target.Views.back()->Options = view.Options;
    }

    // How many views carry each name, so that a clash is found without comparing every
    // pair of views.
    std::unordered_map<std::string, int> names;
    for (const auto& view : target.Views)
        ++names[view->Name];
    for (int j = first; j < target.ViewCount(); ++j) {
        std::string& name = target.Views[size_t(j)]->Name;
        if (names[name] < 2) continue; // no other view has this name
        --names[name];
        const std::string copied = name;
        std::string candidate;
        for (int k = 2;; ++k) {
            candidate = copied + "_" + std::to_string(k);
            auto it = names.find(candidate);
            if (it == names.end() || it->second == 0) break;
        }
        name = candidate;
        ++names[name];
    }
    return first;
}
