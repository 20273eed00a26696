#pragma once

#include "platform/Metafile.h"

#include <iosfwd>
#include <string>

/// The bytes of the metafile as an enhanced metafile (EMF). Units are the metafile's
/// pixels at `pixelsPerInch`: the header's frame gives the physical size in 1/100 mm, so
/// the file prints at its intended size. Nested metafiles are inlined at their places;
/// pens, brushes and fonts are created, selected and deleted as the records change them.
/// Text is written as shown (DisplayText, in UTF-16) with the character advances of the
/// current text measurer; pens wider than one unit are geometric pens. Raises Exception when
/// `pixelsPerInch` is not positive.
std::string MakeEmf(const TMetafile& metafile, int pixelsPerInch);

/// Writes MakeEmf's bytes to the stream; false when the stream failed.
bool WriteEmf(std::ostream& out, const TMetafile& metafile, int pixelsPerInch);

/// Saves the metafile as an EMF file atomically (temporary file, then renamed over the
/// target); raises EFileError naming the file when writing fails, the old file then
/// staying as it was.
void SaveEmfToFile(const std::string& path, const TMetafile& metafile, int pixelsPerInch);
