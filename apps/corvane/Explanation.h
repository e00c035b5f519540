#pragma once

// Why a control is where it is: the lines of `corvane explain`, read from the settled form's
// public state. The reasons for the column class and the row breaks are worked out here the
// way the grid pass decides them, and checked against what the container itself answers.

#include <string>
#include <vector>

namespace corvane {
class TControl;
}

namespace corvane::host {

std::vector<std::string> ExplainControl(TControl& Control);

} // namespace corvane::host
