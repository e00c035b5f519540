#pragma once

// Shared by the render tests: the real backend for one test, and a scratch directory.

#include <corvane/platform/Application.h>
#include <corvane/render/RenderBackend.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace corvane::testing {

// Installs Cairo and Pango for the test and puts the previous services back afterwards.
class RenderBackendTest : public ::testing::Test {
protected:
  void SetUp() override {
    previous_layouts_ = Application().SetTextLayouts(CreatePangoTextLayoutFactory());
    previous_bitmaps_ = Application().SetBitmapBackend(CreateCairoBitmapBackend());
  }
  void TearDown() override {
    Application().SetTextLayouts(std::move(previous_layouts_));
    Application().SetBitmapBackend(std::move(previous_bitmaps_));
  }

  // A fresh directory for files the test writes.
  std::filesystem::path ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() / "corvane-render-tests" /
               (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

private:
  std::unique_ptr<TTextLayoutFactory> previous_layouts_;
  std::unique_ptr<TBitmapBackend> previous_bitmaps_;
};

} // namespace corvane::testing
