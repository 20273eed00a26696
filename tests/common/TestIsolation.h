#pragma once

#include <string>

// What the shared test main does before every test, so that a test program passes as one
// process in any order, as each of its tests passes alone: the test gets fresh HOME,
// XDG_CONFIG_HOME, XDG_DATA_HOME, TMP, TEMP and TMPDIR directories of its own (removed after
// it), and every registered reset runs.

/// The layer whose state a reset restores. The resets of higher layers run first, so that
/// the window's objects go before the populations and the populations before the data store
/// they point into; the platform's own (the run mode, the host, the text measurer) runs
/// before them all.
enum class TResetLayer { Data, Charts, Qt, App };

/// Registers `reset`, which the test main runs before every test, once the test's own
/// directories are in place. Its first run comes before the first test, so a reset may take
/// the state it finds then as the state to restore (the state of a fresh process). Call it
/// from a static initializer of the test support that owns the state; returns true.
bool AddTestReset(TResetLayer layer, void (*reset)());

/// The directory of the test that runs: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and TMP are its
/// folders "home", "config", "data" and "tmp" (TMP without a trailing "/"). Ends in "/".
const std::string& TestCaseRoot();
