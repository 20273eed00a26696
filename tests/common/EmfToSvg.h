#pragma once

// libemf2svg, an independent EMF reader, for the tests that check what other programs make
// of the EMF files we write.

#include <set>
#include <string>

/// The SVG that libemf2svg makes of the EMF bytes, the picture scaled to `width` x `height`
/// SVG units; fails the calling test when libemf2svg reports an error.
std::string EmfToSvg(std::string emf, double width, double height);

/// The distinct values of every stroke-width attribute of the SVG.
std::set<double> SvgStrokeWidths(const std::string& svg);
