#include "common/EmfToSvg.h"

#include <cstdlib>
#include <emf2svg.h>
#include <gtest/gtest.h>

// libemf2svg itself leaks a few bytes per conversion; the leak checker of the sanitizer
// build is told to pass over its allocations only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libemf2svg\n";
}

std::string EmfToSvg(std::string emf, double width, double height) {
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("svg");
    options.svgDelimiter = true;
    options.imgWidth = width;
    options.imgHeight = height;
    char* out = nullptr;
    size_t length = 0;
    int rc = emf2svg(emf.data(), emf.size(), &out, &length, &options);
    std::string svg = out ? std::string(out, length) : std::string();
    std::free(out);
    EXPECT_EQ(rc, 1) << "emf2svg failed";
    return svg;
}

std::set<double> SvgStrokeWidths(const std::string& svg) {
    const std::string key = "stroke-width=\"";
    std::set<double> widths;
    for (size_t pos = svg.find(key); pos != std::string::npos; pos = svg.find(key, pos + 1))
        widths.insert(std::strtod(svg.c_str() + pos + key.size(), nullptr));
    return widths;
}
