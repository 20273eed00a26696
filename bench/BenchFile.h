#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdlib.h>
#include <string>

/// A data file in a private temporary directory, removed with the directory at the end.
class TBenchFile {
public:
    /// Writes the file with `write`, which gets the open stream.
    explicit TBenchFile(const std::function<void(std::ostream&)>& write,
                        const std::string& name = "data.txt") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "arbolux-bench-XXXXXX").string();
        Dir = mkdtemp(pattern.data()) ? pattern : std::string();
        Path = Dir + "/" + name;
        std::ofstream out(Path, std::ios::binary);
        write(out);
    }
    explicit TBenchFile(const std::string& text)
        : TBenchFile([&](std::ostream& out) { out << text; }) {}
    TBenchFile(const TBenchFile&) = delete;
    TBenchFile& operator=(const TBenchFile&) = delete;
    ~TBenchFile() {
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }

    /// The file's size in bytes.
    double Bytes() const { return double(std::filesystem::file_size(Path)); }

    std::string Dir, Path;
};
