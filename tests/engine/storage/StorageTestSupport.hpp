#pragma once
// Helpers for the storage tests: a temporary folder removed at the end of the test, a capture of the
// engine log, and raw file access that does not go through the code under test.

#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

namespace storage_test {

using test_support::LogCapture;
using test_support::ReadRaw;
using test_support::TempFolder;
using test_support::WriteRaw;

}  // namespace storage_test
