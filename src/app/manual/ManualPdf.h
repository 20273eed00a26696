#pragma once

#include <string>

/// Writes the manual made of the chapters in `chapterDir` (LoadManualChapters, BuildManual;
/// pictures relative to that folder) as the PDF file `pdfPath`: A4 pages, the page number
/// at the bottom of each, fonts embedded. The file is written beside its name first and
/// renamed into place, so a failed run leaves the old file as it was. Raises EManualError
/// on any failure.
void WriteManualPdf(const std::string& chapterDir, const std::string& pdfPath,
                    const std::string& version);
