// `corvane explain` reads a control's row from the container's last pass: for every child of
// every layout fixture, at each width of its sidecar, explain's row is the pass's row.

#include "Explanation.h"

#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/FormReader.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::host {
namespace {

namespace fs = std::filesystem;

fs::path LayoutFixtures() { return fs::path(CORVANE_FIXTURES_DIR) / "layout"; }

// The container name and the widths a fixture's sidecar names.
struct TSidecar {
  std::string Container = "Grid";
  std::vector<float> Widths;
};

TSidecar ReadSidecar(const fs::path& Path) {
  TSidecar sidecar;
  std::ifstream in(Path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string head;
    words >> head;
    if (head == "container") words >> sidecar.Container;
    float width = 0;
    if (head == "width" && (words >> width)) sidecar.Widths.push_back(width);
  }
  return sidecar;
}

// The number after "row: " in explain's lines; 0 when explain says the control is not placed.
int ExplainedRow(TControl& Control) {
  for (const std::string& line : ExplainControl(Control)) {
    if (!line.starts_with("row: ")) continue;
    return std::atoi(line.c_str() + 5);
  }
  return -1;
}

TEST(ExplainFixtures, ExplainsRowIsThePassesRow) {
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(LayoutFixtures())) {
    if (entry.path().extension() != ".fmx") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const TSidecar sidecar = ReadSidecar(fs::path(entry.path()).replace_extension(".expected"));
    std::unique_ptr<TComponent> root = ReadFormFile(entry.path());
    auto* grid = dynamic_cast<TCorvaneLayout*>(root->FindComponent(sidecar.Container));
    ASSERT_NE(grid, nullptr);
    for (float width : sidecar.Widths) {
      grid->SetWidth(width);
      for (TControl* child : grid->ValidControls()) {
        const auto placement = grid->PlacementOf(*child);
        EXPECT_EQ(ExplainedRow(*child), placement ? placement->Row : 0) << child->Name() << " at width " << width;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

} // namespace
} // namespace corvane::host
