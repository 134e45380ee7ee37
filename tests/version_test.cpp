// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The number packs two decimal digits each for minor and patch, so 1.2.3 would be 10203; a minor
// or patch of 100 would spill into the part above.
TEST(Version, MacrosTheLibraryAndTheBuildAgree) {
  EXPECT_EQ(ESTATE_VERSION, ESTATE_VERSION_MAJOR * 10000 +
                                ESTATE_VERSION_MINOR * 100 +
                                ESTATE_VERSION_PATCH);
  // The prerelease part follows the patch directly, so any separator has to be in that macro
  // itself.
  EXPECT_EQ(ESTATE_VERSION_STRING, std::to_string(ESTATE_VERSION_MAJOR) + "." +
                                       std::to_string(ESTATE_VERSION_MINOR) +
                                       "." +
                                       std::to_string(ESTATE_VERSION_PATCH) +
                                       ESTATE_VERSION_PRERELEASE);
  EXPECT_EQ(estate::Version(), ESTATE_VERSION);
  // Converting to std::string compares the characters; two plain char pointers would be compared
  // by address.
  EXPECT_EQ(std::string(estate::VersionString()), ESTATE_VERSION_STRING);
  // The version the build gave its packages, read from this header.
  EXPECT_EQ(ESTATE_VERSION_STRING, std::string(ESTATE_PROJECT_VERSION));
}

}  // namespace
