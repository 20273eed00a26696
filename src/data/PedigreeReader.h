#pragma once

struct TDataFileRead;

/// Reads the pedigree section from the current line of the read's data file: an optional
/// header line ("Name", a pair of parent columns, then one word per trait column), then
/// one line per individual (name, parent 1, parent 2, one value per trait column, an
/// optional ";" comment) up to the end of the file or a line that begins with a reserved
/// word. Sorts the lines (SortPedigree), builds Indiv with its crossings, types and fills
/// the trait columns, and sets MotherColumn, NamesNumeric and NameWidth. The store must be
/// empty and the header keys read. Afterwards the line that ended the section is current
/// (empty at the end of the file). In run mode 2 it shows the progress dialog for large
/// pedigrees with IBD data, and applies the stop test after sorting. Raises Exception:
/// - "Error in first line of pedigree: " + line, when the first line is neither a header
///   nor three words;
/// - "Error in Individual name in pedigree: " + the word, when a line begins with a
///   reserved word other than "LINKAGEGROUP" or "GROUP"; + the line, for an empty name;
/// - "No individuals in pedigree";
/// - "not enough data at individual " + name, "too many data at individual " + name;
/// - "Opening file aborted", and every message of SortPedigree and AddIndiv.
void ReadPedigree(TDataFileRead& read);
