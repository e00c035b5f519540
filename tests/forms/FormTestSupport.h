#pragma once

#include <corvane/platform/Component.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace corvane::testing {

// A readable listing of a component tree: every object (in the order the writer visits
// them) with its class, its name and every property that a form file can carry (stored
// or not, defaults included). Two trees are the same when their listings are.
std::string DumpTree(TComponent& Root);

std::string ReadTextFile(const std::filesystem::path& Path);
std::filesystem::path FormFixturesDir();

// Registers the test classes and clears the journal.
class FormTest : public ::testing::Test {
protected:
  void SetUp() override;
};

} // namespace corvane::testing
