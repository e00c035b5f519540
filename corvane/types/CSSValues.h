#pragma once

// The parsed, structured mirror of a class string: column spans, margin and padding steps,
// alignments, height and width limits. Every setter compares, stores and asks the record
// that owns the values to rewrite its class string from them.

#include <corvane/platform/Object.h>
#include <corvane/types/CSSEnums.h>

#include <cstdint>

namespace corvane {

class TCorvaneCSS;

// Column spans: one for every breakpoint (ColAll) and one per breakpoint (0: not set).
class TCorvaneCSSColumns : public TPersistent {
  CORVANE_CLASS(TCorvaneCSSColumns)
public:
  explicit TCorvaneCSSColumns(TCorvaneCSS& AOwner) : FOwner(AOwner) {}
  void Assign(const TPersistent& Source) override;

  // -1 means an automatic span; setting anything else clears ColAuto.
  [[nodiscard]] std::int32_t ColAll() const { return FColAll; }
  void SetColAll(std::int32_t Value);
  // True sets ColAll to -1; False brings an automatic ColAll back to 12.
  [[nodiscard]] bool ColAuto() const { return FColAuto; }
  void SetColAuto(bool Value);
  [[nodiscard]] std::int32_t ColXS() const { return FColXS; }
  void SetColXS(std::int32_t Value);
  [[nodiscard]] std::int32_t ColSM() const { return FColSM; }
  void SetColSM(std::int32_t Value);
  [[nodiscard]] std::int32_t ColMD() const { return FColMD; }
  void SetColMD(std::int32_t Value);
  [[nodiscard]] std::int32_t ColLG() const { return FColLG; }
  void SetColLG(std::int32_t Value);
  [[nodiscard]] std::int32_t ColXL() const { return FColXL; }
  void SetColXL(std::int32_t Value);

private:
  friend class TCorvaneCSS;
  friend class TCorvaneCSSValues;
  void ResetFields();

  TCorvaneCSS& FOwner;
  std::int32_t FColAll = 12;
  bool FColAuto = false;
  std::int32_t FColXS = 0;
  std::int32_t FColSM = 0;
  std::int32_t FColMD = 0;
  std::int32_t FColLG = 0;
  std::int32_t FColXL = 0;
};

// Spacing steps on the four sides and on all of them at once (steps, not pixels). The
// shared shape of TCorvaneCSSMargins and TCorvaneCSSPadding.
class TCorvaneCSSSpacing : public TPersistent {
  CORVANE_CLASS(TCorvaneCSSSpacing)
public:
  [[nodiscard]] std::int32_t All() const { return FAll; }
  void SetAll(std::int32_t Value);
  [[nodiscard]] std::int32_t Left() const { return FLeft; }
  void SetLeft(std::int32_t Value);
  [[nodiscard]] std::int32_t Right() const { return FRight; }
  void SetRight(std::int32_t Value);
  [[nodiscard]] std::int32_t Top() const { return FTop; }
  void SetTop(std::int32_t Value);
  [[nodiscard]] std::int32_t Bottom() const { return FBottom; }
  void SetBottom(std::int32_t Value);

protected:
  explicit TCorvaneCSSSpacing(TCorvaneCSS& AOwner) : FOwner(AOwner) {}
  // Copies the five steps and rewrites the owner's class string once.
  void CopySteps(const TCorvaneCSSSpacing& Source);

private:
  friend class TCorvaneCSS;
  friend class TCorvaneCSSValues;
  void ResetFields();

  TCorvaneCSS& FOwner;
  std::int32_t FAll = 0;
  std::int32_t FLeft = 0;
  std::int32_t FRight = 0;
  std::int32_t FTop = 0;
  std::int32_t FBottom = 0;
};

class TCorvaneCSSMargins : public TCorvaneCSSSpacing {
  CORVANE_CLASS(TCorvaneCSSMargins)
public:
  explicit TCorvaneCSSMargins(TCorvaneCSS& AOwner) : TCorvaneCSSSpacing(AOwner) {}
  void Assign(const TPersistent& Source) override;
};

class TCorvaneCSSPadding : public TCorvaneCSSSpacing {
  CORVANE_CLASS(TCorvaneCSSPadding)
public:
  explicit TCorvaneCSSPadding(TCorvaneCSS& AOwner) : TCorvaneCSSSpacing(AOwner) {}
  void Assign(const TPersistent& Source) override;
};

class TCorvaneCSSValues : public TPersistent {
  CORVANE_CLASS(TCorvaneCSSValues)
public:
  explicit TCorvaneCSSValues(TCorvaneCSS& AOwner)
      : FOwner(AOwner), FColumns(AOwner), FMargins(AOwner), FPadding(AOwner) {}
  void Assign(const TPersistent& Source) override;

  TCorvaneCSSColumns& Columns() { return FColumns; }
  [[nodiscard]] const TCorvaneCSSColumns& Columns() const { return FColumns; }
  TCorvaneCSSMargins& Margins() { return FMargins; }
  [[nodiscard]] const TCorvaneCSSMargins& Margins() const { return FMargins; }
  TCorvaneCSSPadding& Padding() { return FPadding; }
  [[nodiscard]] const TCorvaneCSSPadding& Padding() const { return FPadding; }

  [[nodiscard]] TCorvaneCSSHAlign HAlign() const { return FHAlign; }
  void SetHAlign(TCorvaneCSSHAlign Value);
  [[nodiscard]] TCorvaneCSSVAlign VAlign() const { return FVAlign; }
  void SetVAlign(TCorvaneCSSVAlign Value);
  [[nodiscard]] TCorvaneCSSHeightMode HeightMode() const { return FHeightMode; }
  void SetHeightMode(TCorvaneCSSHeightMode Value);
  [[nodiscard]] std::int32_t HeightValue() const { return FHeightValue; }
  void SetHeightValue(std::int32_t Value);
  // Width limits in pixels (0: none).
  [[nodiscard]] std::int32_t MinWidth() const { return FMinWidth; }
  void SetMinWidth(std::int32_t Value);
  [[nodiscard]] std::int32_t MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(std::int32_t Value);

private:
  friend class TCorvaneCSS;
  // Back to the initial values, field by field, without rewriting the class string.
  void ResetFields();

  TCorvaneCSS& FOwner;
  TCorvaneCSSColumns FColumns;
  TCorvaneCSSMargins FMargins;
  TCorvaneCSSPadding FPadding;
  TCorvaneCSSHAlign FHAlign = TCorvaneCSSHAlign::haNone;
  TCorvaneCSSVAlign FVAlign = TCorvaneCSSVAlign::vaAlignNone;
  TCorvaneCSSHeightMode FHeightMode = TCorvaneCSSHeightMode::hmDefault;
  std::int32_t FHeightValue = 0;
  std::int32_t FMinWidth = 0;
  std::int32_t FMaxWidth = 0;
};

} // namespace corvane
