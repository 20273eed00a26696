#pragma once

#include <string>

class TViewPop;

/// Text of parent column `column` (0 or 1) of individual `g` in the individuals list of
/// `population`: a parent's name when it is known and a member, else the missing-value
/// text; in column 1 a selfing shows its parent's name whether or not it is a member, and
/// a doubled haploid, mutation or vegetative propagation its indicator ("*DH", "*MUT",
/// "*VP"). A founder shows the missing-value text in both columns.
std::string ListParentText(const TViewPop& population, int g, int column);
