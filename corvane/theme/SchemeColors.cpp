/*
 * Turns a scheme into its fixed colours by using the enumeration's ordinal as a row index into
 * constant tables. Each lookup function owns one table and returns a reference to a row in static
 * storage, so the reference stays valid after the call and nothing is copied. The style controller
 * reads these rows for built-in schemes, and for a switch under gcsCustom too. Row order must
 * match the enumeration, and column order must match the members of the row's struct, because both
 * are matched by position only.
 */
#include <corvane/theme/SchemeColors.h>

#include <array>
#include <cstddef>

// Rows in the order of the enumeration: Default, Primary, Secondary, Success, Danger,
// Warning, Info, Light, Dark (and Custom where a table has it).

namespace corvane {

namespace {
// 10 - 1 = 9 rows, which works only while gcsCustom is the last enumerator. A new scheme belongs
// before it, with the count raised and a row added to every table; a table left a row short still
// compiles, with its last row value-initialised.
constexpr std::size_t BuiltInSchemeCount = CorvaneGridColorSchemeCount - 1;

// Does no range check; the callers' at() does that. gcsDanger has ordinal 4 and so selects the
// fifth row.
std::size_t Row(TCorvaneGridColorScheme Scheme) { return static_cast<std::size_t>(Scheme); }
} // namespace

const TGridSchemeColors& GetGridSchemeColors(TCorvaneGridColorScheme Scheme) {
  //   header background, header font, background, font
  static constexpr std::array<TGridSchemeColors, BuiltInSchemeCount> table{{
      {0xFFE9ECEF, 0xFF495057, 0xFFFFFFFF, 0xFF212529},
      {0xFF0D6EFD, 0xFFFFFFFF, 0xFFCFE2FF, 0xFF084298},
      {0xFF6C757D, 0xFFFFFFFF, 0xFFE2E3E5, 0xFF41464B},
      {0xFF198754, 0xFFFFFFFF, 0xFFD1E7DD, 0xFF0F5132},
      {0xFFDC3545, 0xFFFFFFFF, 0xFFF5C2C7, 0xFF842029},
      {0xFFFFC107, 0xFF000000, 0xFFFFF3CD, 0xFF664D03},
      {0xFF0DCAF0, 0xFF000000, 0xFFB3E5FC, 0xFF055160},
      {0xFFE9ECEF, 0xFF495057, 0xFFF8F9FA, 0xFF495057},
      {0xFF212529, 0xFFFFFFFF, 0xFF343A40, 0xFFFFFFFF},
  }};
  // at() rather than [] makes gcsCustom, index 9 in a nine-row table, raise an exception instead
  // of reading past the end.
  return table.at(Row(Scheme));
}

// The first three rows are identical, and gcsSuccess to gcsInfo differ from them only in the
// selected row; gcsLight and gcsDark have their own borders and alternate rows.
const TGridSchemeAccentColors& GetGridSchemeAccentColors(TCorvaneGridColorScheme Scheme) {
  //   border, alternate row, selected row, hover
  static constexpr std::array<TGridSchemeAccentColors, BuiltInSchemeCount> table{{
      {0xFF808080, 0xFFD3D3D3, 0xFFADD8E6, 0xFFE0FFFF},
      {0xFF808080, 0xFFD3D3D3, 0xFFADD8E6, 0xFFE0FFFF},
      {0xFF808080, 0xFFD3D3D3, 0xFFADD8E6, 0xFFE0FFFF},
      {0xFF808080, 0xFFD3D3D3, 0xFF90EE90, 0xFFE0FFFF},
      {0xFF808080, 0xFFD3D3D3, 0xFFFFB6C1, 0xFFE0FFFF},
      {0xFF808080, 0xFFD3D3D3, 0xFFFFFFE0, 0xFFE0FFFF},
      {0xFF808080, 0xFFD3D3D3, 0xFFE0FFFF, 0xFFE0FFFF},
      {0xFFD3D3D3, 0xFFF5F5F5, 0xFFADD8E6, 0xFFFFFFE0},
      {0xFF696969, 0xFF696969, 0xFFA9A9A9, 0xFFC0C0C0},
  }};
  return table.at(Row(Scheme));
}

const TPanelAndProgressBarSchemeColors& GetPanelAndProgressBarSchemeColors(TCorvaneGridColorScheme Scheme) {
  //   panel fill, panel stroke, bar background, bar progress, bar text
  static constexpr std::array<TPanelAndProgressBarSchemeColors, BuiltInSchemeCount> table{{
      {0xFFFFFFFF, 0xFFD0D0D0, 0xFFE9ECEF, 0xFF0056D2, 0xFF000000},
      {0xFFF0F8FF, 0xFF0000FF, 0xFFE3F2FD, 0xFF0056D2, 0xFF000000},
      {0xFFD3D3D3, 0xFF808080, 0xFFF5F5F5, 0xFF5A6268, 0xFF000000},
      {0xFFF0FFF0, 0xFF008000, 0xFFE8F5E8, 0xFF1E7E34, 0xFF000000},
      {0xFFFFE4E1, 0xFFFF0000, 0xFFFDEDED, 0xFFC82333, 0xFF000000},
      {0xFFFFFFE0, 0xFFFFA500, 0xFFFFFDE7, 0xFFE0A800, 0xFF000000},
      {0xFFF0FFFF, 0xFF00FFFF, 0xFFE0F7FA, 0xFF138496, 0xFF000000},
      {0xFFFFFFFF, 0xFFD0D0D0, 0xFFFAFAFA, 0xFFADB5BD, 0xFF000000},
      {0xFF2F4F4F, 0xFF696969, 0xFFF8F9FA, 0xFF212529, 0xFFFFFFFF},
  }};
  return table.at(Row(Scheme));
}

// From gcsPrimary to gcsInfo the text repeats the progress colour, so change the two together to
// keep them matched.
const TProgressCircleSchemeColors& GetProgressCircleSchemeColors(TCorvaneGridColorScheme Scheme) {
  //   progress, unused, indicator, text
  static constexpr std::array<TProgressCircleSchemeColors, BuiltInSchemeCount> table{{
      {0xFF0056D2, 0xFFE9ECEF, 0xFF003D8F, 0xFF000000},
      {0xFF0056D2, 0xFFE3F2FD, 0xFF003D8F, 0xFF0056D2},
      {0xFF5A6268, 0xFFE9ECEF, 0xFF3C4247, 0xFF5A6268},
      {0xFF1E7E34, 0xFFD4EDDA, 0xFF155724, 0xFF1E7E34},
      {0xFFC82333, 0xFFF8D7DA, 0xFF9A1B26, 0xFFC82333},
      {0xFFE0A800, 0xFFFFF3CD, 0xFFAD7700, 0xFFE0A800},
      {0xFF138496, 0xFFD1ECF1, 0xFF0F5C6B, 0xFF138496},
      {0xFFADB5BD, 0xFFF8F9FA, 0xFF868E96, 0xFF495057},
      {0xFF212529, 0xFF495057, 0xFF000000, 0xFFF8F9FA},
  }};
  return table.at(Row(Scheme));
}

// The controller also derives its hover, pressed and border colours from this background, so
// editing one affects all of them.
const TButtonSchemeColors& GetButtonSchemeColors(TCorvaneGridColorScheme Scheme) {
  //   background, text
  static constexpr std::array<TButtonSchemeColors, BuiltInSchemeCount> table{{
      {0xFF007BFF, 0xFFFFFFFF},
      {0xFF007BFF, 0xFFFFFFFF},
      {0xFF6C757D, 0xFFFFFFFF},
      {0xFF28A745, 0xFFFFFFFF},
      {0xFFDC3545, 0xFFFFFFFF},
      {0xFFFFC107, 0xFF212529},
      {0xFF17A2B8, 0xFFFFFFFF},
      {0xFFF8F9FA, 0xFF212529},
      {0xFF343A40, 0xFFFFFFFF},
  }};
  return table.at(Row(Scheme));
}

const TSwitchSchemeColors& GetSwitchSchemeColors(TCorvaneGridColorScheme Scheme) {
  //   on, text
  static constexpr std::array<TSwitchSchemeColors, CorvaneGridColorSchemeCount> table{{
      {0xFF007BFF, 0xFF495057},
      {0xFF007BFF, 0xFFFFFFFF},
      {0xFF6C757D, 0xFFFFFFFF},
      {0xFF28A745, 0xFFFFFFFF},
      {0xFFDC3545, 0xFFFFFFFF},
      {0xFFFFC107, 0xFF000000},
      {0xFF17A2B8, 0xFF000000},
      {0xFFF8F9FA, 0xFF495057},
      {0xFF343A40, 0xFFFFFFFF},
      {0xFF007BFF, 0xFF000000},
  }};
  // With ten rows, gcsCustom finds index 9 here; only a value outside the enumeration raises.
  return table.at(Row(Scheme));
}

} // namespace corvane
