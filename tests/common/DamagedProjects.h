#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The text with the first `from` replaced by `to`; `from` must occur (else the test fails
/// and the text is returned unchanged).
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to);

/// The text up to and including the first `end`, which must occur.
std::string CutAfter(const std::string& text, const std::string& end);

/// A damaged project file: a small edit of the golden project "family.abx"
/// (tests/charts/golden/projects/) that does not open.
struct TDamagedProject {
    std::string Name;
    /// The damaged text made from the golden one; none: there is no file at all.
    std::function<std::optional<std::string>(const std::string& golden)> Edit;
    /// The message of the failure; "%" stands for the project file's path.
    std::string Message;

    /// Message with the path in place of "%".
    std::string MessageFor(const std::string& path) const;
};

/// Every damaged file of the project-reader tests that fails, with its message.
const std::vector<TDamagedProject>& FailingProjects();

/// A project file cut short: the golden project up to some point, as a full disk or an
/// interrupted copy leaves it. It opens with what it holds.
struct TCutShortProject {
    std::string Name;
    std::function<std::string(const std::string& golden)> Edit;
    /// The texts of the tree's nodes in pre-order after the open.
    std::vector<std::string> Tree;
    /// The sections left out, in file order.
    std::vector<std::string> LeftOut;
    /// The view count of each node in pre-order (the overview included).
    std::vector<int> ViewCounts;
};

/// The cut-short files of the project-reader tests.
const std::vector<TCutShortProject>& CutShortProjects();
