#pragma once

// TCorvaneLayout: the responsive grid container. Children say through class strings such as
// "col-12 col-md-6 m-1" how many of GridColumns columns they take at each breakpoint; the
// container places them in rows, sizes them and keeps their tab order and layout indices.
//
// One class, split by concern over several source files. Sections of this header:
//   1. Types of the unit
//   2. Construction, destruction, published properties     LayoutModel.cpp
//   3. Update cycle, guard predicates, ValidControls         LayoutModel.cpp
//   4. Style controller link                                 LayoutModel.cpp
//   5. Breakpoints and column spans                          Breakpoints.cpp
//   6. Layout indices, ordering, tab order, snap-to-grid     LayoutIndices.cpp
//   7. Framework events                                      FrameworkEvents.cpp
//   8. The layout timer                                      LayoutTimer.cpp
//   9. Auto height and parent communication                  AutoHeight.cpp, VirtualKeyboard.cpp
//  10. Admission of children and designer guards             Admission.cpp
//  11. Painting, indicators, highlighting, interaction       Interaction.cpp,
//                                                            BreakpointIndicator.cpp,
//                                                            DesignContextMenu.cpp
//  12. Grid pass, class application, child heights, height classes, row finishing
//                                                            GridPass*.cpp, ClassApplication*.cpp,
//                                                            ChildHeights.cpp, HeightClasses.cpp,
//                                                            RowFinishing.cpp
//
// Guard flags (FUpdating, FResizing, FMouseInteracting, FRefreshingLayout,
// FPerformingGridLayout) decide which requests for a pass run; each is raised for one
// operation and lowered on every way out (TFlagGuard / TFlagRestore).

#include <corvane/layout/GridPlacement.h>
#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Event.h>
#include <corvane/platform/Geometry.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Shapes.h>
#include <corvane/types/CSSEnums.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

class TControl;
struct TClassTokens; // the grid pass's token lists (ClassTokens.h)
struct TSpacingOp; // a margin or padding class read once (SpacingOps.h)
class TParsedClasses; // a child's class string as the pass reads it (ParsedClasses.h)
class TSharedClassReadings;
class TCorvaneCSS;
class TCorvaneStyleController;
class TPopupMenu;
class TTimer;
class THitTestManager;
class TVKStateChangeMessage;
struct TGridPlannedRow; // a row of the grid engine's plan (GridEngine.h)
struct TGridRowBand;    // the band coloured behind a row (GridEngine.h)
struct TGridSettlingMember; // a member of a row as the engine settles it (GridEngine.h)
struct TGridBox;            // a child's box with its margins (GridEngine.h)
class TCorvaneLabel;

// ---- Types of the unit ----

// What a press on the container does.
enum class TBehaviour : std::uint8_t {
  bhLayout, // a plain layout: a press on a child goes to that child
  bhButton, // the whole container is one button with hover and pressed colours
};

template <>
struct TEnumNames<TBehaviour> {
  static constexpr std::string_view Values[] = {"bhLayout", "bhButton"};
};

// Sender is the container, NewHeight its content bottom (without the bottom padding).
using TAutoHeightEvent = TEvent<TObject*, float>;

class TCorvaneLayout : public TRectangle {
  CORVANE_CLASS(TCorvaneLayout)
public:
  // ---- Construction, destruction, published properties (LayoutModel.cpp) ----

  explicit TCorvaneLayout(TComponent* AOwner);
  ~TCorvaneLayout() override;
  // Runs the construction hooks with FInAfterConstruction raised; called once by the
  // constructor, after every field holds its initial value.
  void AfterConstruction();

  [[nodiscard]] int GridColumns() const { return FGridColumns; }
  void SetGridColumns(int Value);
  [[nodiscard]] float GutterWidth() const { return FGutterWidth; }
  void SetGutterWidth(float Value);
  [[nodiscard]] float SpacingUnit() const { return FSpacingUnit; }
  void SetSpacingUnit(float Value) { FSpacingUnit = Value; }
  [[nodiscard]] float RowSpacing() const { return FRowSpacing; }
  void SetRowSpacing(float Value) { FRowSpacing = Value; }
  [[nodiscard]] bool EqualRowHeights() const { return FEqualRowHeights; }
  void SetEqualRowHeights(bool Value);
  [[nodiscard]] bool AutoHeight() const { return FAutoHeight; }
  void SetAutoHeight(bool Value);
  // Streamed, not read: the design-time breakpoint indicator is always painted.
  [[nodiscard]] bool ShowBreakpointIndicator() const { return FShowBreakpointIndicator; }
  void SetShowBreakpointIndicator(bool Value) { FShowBreakpointIndicator = Value; }
  [[nodiscard]] bool ShowLayoutIndicators() const { return FShowLayoutIndicators; }
  void SetShowLayoutIndicators(bool Value);
  // Set False by SuspendLayout and True by ResumeLayout; nothing else reads it.
  [[nodiscard]] bool AllowDesignerResize() const { return FAllowDesignerResize; }
  void SetAllowDesignerResize(bool Value) { FAllowDesignerResize = Value; }
  [[nodiscard]] float MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(float Value);
  [[nodiscard]] bool RestrictToCorvane() const { return FRestrictToCorvane; }
  void SetRestrictToCorvane(bool Value) { FRestrictToCorvane = Value; }
  [[nodiscard]] bool AutoSnapToGrid() const { return FAutoSnapToGrid; }
  void SetAutoSnapToGrid(bool Value) { FAutoSnapToGrid = Value; }
  [[nodiscard]] int DefaultColumnsXS() const { return FDefaultColumnsXS; }
  void SetDefaultColumnsXS(int Value) { FDefaultColumnsXS = Value; }
  [[nodiscard]] int DefaultColumnsSM() const { return FDefaultColumnsSM; }
  void SetDefaultColumnsSM(int Value) { FDefaultColumnsSM = Value; }
  [[nodiscard]] int DefaultColumnsMD() const { return FDefaultColumnsMD; }
  void SetDefaultColumnsMD(int Value) { FDefaultColumnsMD = Value; }
  [[nodiscard]] int DefaultColumnsLG() const { return FDefaultColumnsLG; }
  void SetDefaultColumnsLG(int Value) { FDefaultColumnsLG = Value; }
  [[nodiscard]] int DefaultColumnsXL() const { return FDefaultColumnsXL; }
  void SetDefaultColumnsXL(int Value) { FDefaultColumnsXL = Value; }
  // Read-only text such as "MD (800px) - Tablet/Small Desktop" (Breakpoints.cpp).
  [[nodiscard]] std::string CurrentBreakpointInfo() const;
  // The container's own record; only its padding classes act on the container itself.
  TCorvaneCSS& CorvaneCSS() { return *FCorvaneCSS; }
  [[nodiscard]] const TCorvaneCSS& CorvaneCSS() const { return *FCorvaneCSS; }
  void SetCorvaneCSS(const TCorvaneCSS& Value);
  [[nodiscard]] bool AdjustForVirtualKeyboard() const { return FAdjustForVirtualKeyboard; }
  void SetAdjustForVirtualKeyboard(bool Value) { FAdjustForVirtualKeyboard = Value; }
  [[nodiscard]] TAlphaColor HoverColor() const { return FHoverColor; }
  void SetHoverColor(TAlphaColor Value) { FHoverColor = Value; }
  [[nodiscard]] TAlphaColor ClickedColor() const { return FClickedColor; }
  void SetClickedColor(TAlphaColor Value) { FClickedColor = Value; }
  [[nodiscard]] TAlphaColor EvenRowColour() const { return FEvenRowColour; }
  void SetEvenRowColour(TAlphaColor Value) { FEvenRowColour = Value; }
  [[nodiscard]] TAlphaColor OddRowColour() const { return FOddRowColour; }
  void SetOddRowColour(TAlphaColor Value) { FOddRowColour = Value; }
  [[nodiscard]] TBehaviour Behaviour() const { return FBehaviour; }
  void SetBehaviour(TBehaviour Value);
  [[nodiscard]] int MinimumControlWidth() const { return FMinimumControlWidth; }
  void SetMinimumControlWidth(int Value);
  [[nodiscard]] float DefaultControlHeight() const { return FDefaultControlHeight; }
  void SetDefaultControlHeight(float Value);
  [[nodiscard]] bool ForceDefaultHeight() const { return FForceDefaultHeight; }
  void SetForceDefaultHeight(bool Value) { FForceDefaultHeight = Value; }
  // The container's own index among the children of an enclosing container.
  [[nodiscard]] int LayoutIndex() const;
  void SetLayoutIndex(int Value);
  [[nodiscard]] bool SetParentHeight() const { return FSetParentHeight; }
  void SetSetParentHeight(bool Value) { FSetParentHeight = Value; }
  [[nodiscard]] float OffsetTop() const { return FOffsetTop; }
  void SetOffsetTop(float Value);
  [[nodiscard]] float OffsetBottom() const { return FOffsetBottom; }
  void SetOffsetBottom(float Value);
  // Not owned; the container subscribes to it and forgets it when it is destroyed.
  [[nodiscard]] TCorvaneStyleController* StyleController() const { return FStyleController; }
  void SetStyleController(TCorvaneStyleController* Value);
  [[nodiscard]] TAutoHeightEvent OnAutoHeight() const { return FOnAutoHeight; }
  void SetOnAutoHeight(TAutoHeightEvent Value) { FOnAutoHeight = std::move(Value); }
  [[nodiscard]] TNotifyEvent OnStyleChanged() const { return FOnStyleChanged; }
  void SetOnStyleChanged(TNotifyEvent Value) { FOnStyleChanged = std::move(Value); }

  // ---- Update cycle, guard predicates, ValidControls (LayoutModel.cpp) ----

  // Repaints the container and its parent; no pass.
  void Redraw();
  // Applies every visible owned child's classes; no pass.
  void UpdateLayout();
  // The general request to lay everything out again, subject to the guard flags.
  void RefreshLayout();
  // Applies classes and runs a pass whatever the blocking flags say.
  void ForceRefresh();
  // Ends a suspension and runs one pass.
  void ApplyLayoutOnce();
  // Applies MaxWidth only; never moves children.
  void UpdateLayoutSafe();
  // Suspension does not nest: one ResumeLayout ends any number of SuspendLayout calls.
  void SuspendLayout();
  void ResumeLayout();
  [[nodiscard]] bool IsLayoutOperationSafe() const;
  void DisableResizeHandling();
  void EnableResizeHandling();
  void InvalidateControlsCache() { FValidControlsCacheValid = false; }
  void ApplyDefaultHeightToAllControls();
  // Why RefreshLayout would stop at its blocking-flag step, for diagnostics.
  [[nodiscard]] std::string GetRefreshBlockingReason() const;
  // OnChange of the container's own record and of every child record it looks up.
  void HandleChildCSSChange(TObject* Sender);
  // The children the pass lays out, in layout order (cached between structural changes).
  [[nodiscard]] std::vector<TControl*> ValidControls();
  // Shrinks the container to MaxWidth and centres it in its parent.
  void ApplyMaxWidth();

  // Test and diagnostics access to the guard flags and the pending-pass mark.
  [[nodiscard]] bool IsUpdatingLayout() const { return FUpdating; }
  [[nodiscard]] bool IsResizingLayout() const { return FResizing; }
  [[nodiscard]] bool IsMouseInteracting() const { return FMouseInteracting; }
  [[nodiscard]] bool HasRecentMouseInteraction() const { return FRecentMouseInteraction; }
  [[nodiscard]] bool IsRefreshingLayout() const { return FRefreshingLayout; }
  [[nodiscard]] bool IsPerformingGridLayout() const { return FPerformingGridLayout; }
  [[nodiscard]] bool IsLayoutUpdatePending() const { return FPendingLayoutUpdate; }
  [[nodiscard]] bool AreLayoutIndicesCorrupted() const { return FLayoutIndicesCorrupted; }
  [[nodiscard]] bool IsInitialLoadComplete() const { return FInitialLoadComplete; }
  [[nodiscard]] TTimer& LayoutTimer() const { return *FLayoutTimer; }
  // How many passes got past their guards since construction (counted by the pass).
  [[nodiscard]] std::uint64_t GridLayoutCount() const { return FGridLayoutCount; }
  // Where the last pass placed Child (row, columns, why its row began), or nothing for a
  // child that pass did not place.
  [[nodiscard]] std::optional<TGridPlacement> PlacementOf(const TControl& Child) const;

  // ---- Style controller link (LayoutModel.cpp) ----

  // Subscribed to the style controller: takes the layout colours and fires OnStyleChanged.
  void StyleControllerChanged(TObject* Sender);

  // ---- Breakpoints and column spans (Breakpoints.cpp) ----

  [[nodiscard]] std::string GetCurrentBreakpoint() const;
  [[nodiscard]] bool IsBreakpointAtLeast(std::string_view Breakpoint, std::string_view Current) const;
  // True when the current breakpoint is Breakpoint or a smaller one (BeginNewRow).
  [[nodiscard]] bool IsAtOrBelowBreakpoint(TCorvaneBreakpoint Breakpoint) const;
  // The span of a class string at the current breakpoint: 1..GridColumns, -1 for "col-auto",
  // 12 when no column class applies.
  [[nodiscard]] int GetColumnSpan(std::string_view Classes) const;
  [[nodiscard]] float GetResponsiveGutter() const;
  // Design time: every record of the form follows the container's breakpoint.
  void UpdateDesignModeBreakpoints();

  // ---- Layout indices, ordering, tab order, snap-to-grid (LayoutIndices.cpp) ----

  // Renumbers the managed children by child order.
  void RebuildLayoutIndices();
  void UpdateTabOrder();
  void ForceChildrenReorder();
  void ReorderControlToIndex(TControl* Control, int NewIndex);
  [[nodiscard]] std::string GetLayoutIndexDebugInfo() const;
  void AssignLayoutIndex(TControl* Control);
  void FillMissingLayoutIndices();
  void RemoveLayoutIndexGaps();
  // Tab orders follow the visual order: rows (Y within 5 px) top to bottom, then X. Costs a
  // sort of the children (n log n); a pass that would call it per row should call it where
  // the last call would take effect instead.
  void SetSequentialTabOrder();
  // Provisional placement of a newly added child; the next pass places it for good.
  void SnapToGrid(TControl* Control);

  // ---- Auto height and parent communication (AutoHeight.cpp) ----

  void RecalculateAutoHeight();
  void SetChildControlHeight(TControl* Control, float RequestedHeight);
  void ClearChildControlHeight(TControl* Control);
  [[nodiscard]] float GetChildControlHeight(TControl* Control) const;
  void CommunicateHeightToParent();
  void ForceAutoHeightRecalculation();
  // Whether its children's percentage height classes ("h-25") resolve against its height:
  // not when the container takes its height from them (AutoHeight).
  [[nodiscard]] bool ResolvesPercentageHeights() const;
  // Subscribed by Loaded to the on-screen keyboard's state (VirtualKeyboard.cpp).
  void VirtualKeyboardChanged(TObject* Sender, const TVKStateChangeMessage& Message);

  // ---- Admission of children and designer guards (Admission.cpp) ----

  [[nodiscard]] bool IsDesignerActivelyResizing() const;
  void ResetDesignerProtection();
  void UpdateDesignerActivity();
  void ApplyDesignModeBreakpointWidth(const std::string& Breakpoint);
  void TestVisibilityCheck();
  // A child of the container, alive, with a living owner, not a floating badge.
  [[nodiscard]] bool IsOwnedChild(const TControl* Control) const;
  // Takes part in layout, indices and auto height: visible, alive, not a designer object.
  [[nodiscard]] static bool IsLayoutChild(const TControl* Control);
  [[nodiscard]] static bool IsDesignerObject(const TComponent* Object);

  // ---- Painting, indicators, highlighting, interaction (Interaction.cpp) ----

  void UpdateLayoutIndicators();
  void HighlightControl(TControl* Control);
  void ClearHighlight();
  void SuspendHighlighting();
  void ResumeHighlighting();
  void RefreshHeightClasses();
  void ApplyHeightClassesToControl(TControl* Control, const std::string& HeightClasses);
  // The container's own OnMouseEnter and OnMouseLeave until an application replaces them.
  void LayoutMouseEnter(TObject* Sender);
  void LayoutMouseLeave(TObject* Sender);
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void Tap(const TPointF& Point) override;
  // The topmost managed child that takes hits at Point (container coordinates), or nullptr.
  [[nodiscard]] TControl* ControlAtPoint(TPointF Point) const;
  // The design-time context menu (nullptr outside design mode) and its one entry's handler.
  [[nodiscard]] TPopupMenu* ContextMenu() const { return FContextMenu; }
  void ControlsLayoutItemClick(TObject* Sender);

  // ---- Grid pass, class application, child heights, height classes, row finishing ----
  // (GridPass.cpp, GridPassRows.cpp, RowFinishing.cpp, ClassApplication*.cpp,
  // ChildHeights.cpp, HeightClasses.cpp)
  // A record kept for a child without a CorvaneCSS property lives in the child's TCorvaneCSS
  // data slot (SetData(std::make_unique<TCorvaneCSS>(child))), where FindExistingControlCSS
  // (ControlData.h) finds it without side effects; the container uses that to unhook records.
  // SetSequentialTabOrder (tab order) sorts every child: see the note there before calling it
  // once per row. The pass counts itself in FGridLayoutCount once past its guards.

  // Places the managed children; does nothing while a pass runs, while FUpdating is set or
  // without children.
  void PerformGridLayout();
  void PerformOneGridPass();
  void ApplyCorvaneToControl(TControl* Control);
  void ApplyDefaultCSSClasses(TControl* Control, bool ForceOverride);
  void EnsureLayoutControlledButtons();
  // The record of a child (created and kept for a child without a CorvaneCSS property), or
  // nullptr; its OnChange then points to HandleChildCSSChange.
  TCorvaneCSS* GetControlCorvaneCSS(TControl* Control);
  // Finds the container of Control (Parent, else ParentControl) and asks it; nullptr
  // outside any container.
  static TCorvaneCSS* GetCorvaneCSSForControl(TControl* Control);
  // Applies the padding classes of the container's own record to the container.
  void ApplyOwnPaddingClasses();
  // The natural height of a child (requests, defaults, kinds, classes).
  float ResolveChildHeight(TControl* Control);
  [[nodiscard]] int GetDefaultLargeSpan(const TControl* Control) const;
  // The height tokens of a token list applied to one child: h-N, h-Npx, vh-N, "h-auto",
  // "min-vh-100", "mh-100" (HeightClasses.cpp).
  void ApplyHeightClassTokens(TControl* Control, const std::vector<std::string>& Tokens);
  // How many times a child's classes were applied since construction (diagnostics).
  [[nodiscard]] std::uint64_t ClassApplicationCount() const { return FClassApplicationCount; }

  // Which tokens of a list the height step reads: viewport heights ("vh-...", "min-vh-...")
  // wait for the row's position.
  enum class THeightTokenSet { All, WithoutViewport, ViewportOnly };

private:
  // Working state of one pass (GridPassState.h).
  class TWalkedChildren;
  struct TGridPassScratch;
  struct TGridPassState;
  struct TRowMember;
  struct TVerticalMarginSteps {
    float Top = 0;
    float Bottom = 0;
  };

  // Grid pass, one function per step (GridPass.cpp, GridPassRows.cpp): the engine's input
  // read from the children, its plan written back, then the rows finished top to bottom.
  void PrepareGridPass();
  TGridPassScratch& PassScratch();
  void ReadGridInputs(TGridPassState& State);
  bool ReadGridChildInput(TGridPassState& State, std::size_t Index);
  bool ApplyPassHeightClasses(TControl& Child, const TParsedClasses& Classes);
  [[nodiscard]] static bool TakesHeightClasses(const TControl& Control, const TParsedClasses& Classes);
  std::size_t WriteGridChildrenUpTo(TGridPassState& State, std::size_t First, int LastRow);
  bool WriteGridChild(TGridPassState& State, std::size_t Index);
  void RecordPlacement(const TGridPassState& State, std::size_t Index);
  void UpdateRichTextChild(TControl* Control, TCorvaneCSS* Record);
  void PlaceGridRows(TGridPassState& State);
  void AddRowRect(const TGridRowBand& Band);
  void ApplyVerticalAutoMargins(const TGridPassState& State);
  void PlaceAlignedChildren(const TGridPassState& State);
  void FinishGridPass(bool ChildrenRepainted);
  void SubscribeToChildResize(TControl* Control);
  // The record of a child, looked up once per pass (and hooked to the container each time).
  TCorvaneCSS* CachedControlCSS(TControl* Control);
  // The child's class string read into tokens and answers, kept in the child's data until
  // the record's string changes. Copy the pointer to hold it across anything that may
  // notify the record's handlers.
  const std::shared_ptr<const TParsedClasses>& ParsedClassesOf(TControl* Control, const TCorvaneCSS& Record);
  // Runs the tab-order sort owed by the rows finished so far (see FinishRow).
  void SettleSequentialTabOrder();

  // Class application (ClassApplication.cpp, ClassApplicationSpacing.cpp).
  TCorvaneCSS* LookupControlCSS(TControl* Control);
  void ApplyClassString(TControl* Control, std::string_view Classes);
  void ApplyParsedClasses(TControl* Control, const TParsedClasses& Classes);
  // HasColumnClass keeps horizontal automatic margins off.
  void ApplySpacingClasses(TControl* Control, const std::vector<TSpacingOp>& Ops, bool HasColumnClass);
  void ApplyTextAndAlignClasses(TControl* Control, const TClassTokens& Tokens);
  void ApplyPullClasses(TControl* Control, const TParsedClasses& Classes);
  // Width and height of the child's parent control, else of the container.
  [[nodiscard]] TSizeF ReferenceSize(const TControl* Control) const;
  // Whether vertical automatic margins share out free height: not inside an AutoHeight container.
  [[nodiscard]] bool HasFreeHeightFor(const TControl* Control) const;
  const TNotifyEvent& ChildCSSChangeEvent();
  const TNotifyEvent& ChildResizedEvent();
  // The published CorvaneCSS sub-object property of a class, or nullptr; looked up once per class.
  const TPropertyInfo* CorvaneCSSPropertyOf(const TClassInfo& Info);

  // Height classes (HeightClasses.cpp).
  void SetControlHeightSafe(TControl* Control, float Height);
  void ApplyHeightClasses(TControl* Control, const TClassTokens& Tokens, THeightTokenSet Set);
  [[nodiscard]] TVerticalMarginSteps GetVerticalMarginSteps(const TClassTokens& Tokens, THeightTokenSet Set) const;
  // Where a child stands, with its margins, as the engine's rules on boxes read it.
  [[nodiscard]] static TGridBox GridBoxOf(const TControl& Control);
  [[nodiscard]] std::vector<TGridBox> ViewportSiblingsOf(const TControl& Control) const;
  [[nodiscard]] float GetViewportSpace(TControl* Control) const;
  void ApplyViewportHeight(TControl* Control, int Percent);
  [[nodiscard]] float ParentInnerHeight(const TControl* Control) const;
  void ApplyPercentHeight(TControl* Control, int Percent, const TClassTokens& Tokens, THeightTokenSet Set,
                          float Inner);

  // Row finishing (RowFinishing.cpp).
  float FinishRow(TGridPassState& State, const TGridPlannedRow& Row, float RowTop);
  float MeasureRowMembers(TGridPassState& State, std::span<const std::size_t> Members);
  TGridSettlingMember SettlingMemberOf(const TRowMember& Member, const TCorvaneLabel* Label);
  float NaturalRowHeight(const TRowMember& Member, const TCorvaneLabel* Label);
  void ChooseEqualising(const TRowMember& Member, const TCorvaneLabel* Label, TGridSettlingMember& Settling) const;
  float ApplyRowViewportHeights(TGridPassState& State, float RowTop, float RowHeight);
  static void ForgetFreedRowMembers(TGridPassState& State);
  void MeasureRestingHeights(TGridPassState& State, float RowHeight);
  bool WriteSettledRow(TGridPassState& State);

  // Built once: binding a method allocates, and the pass hands these to every child.
  TNotifyEvent FChildCSSChangeEvent;
  TNotifyEvent FChildResizedEvent;
  // Set by each finished row: the tab order follows positions, and only the last sort of a
  // pass (or one that a pull-left test needs in between) can be observed.
  bool FSequentialTabOrderOwed = false;
  std::uint64_t FClassApplicationCount = 0;
  std::unordered_map<const TClassInfo*, const TPropertyInfo*> FCSSPropertyByClass;
  // One reading of each distinct class string of the children (ParsedClasses.h).
  std::unique_ptr<TSharedClassReadings> FClassReadings;
  // The pass's buffers, kept from one pass to the next (GridPassState.h).
  std::unique_ptr<TGridPassScratch> FPassScratch;

public:
  // ---- Framework events (FrameworkEvents.cpp) ----
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
  void DoRootChanged() override;
  void DoAddObject(TFmxObject* AObject) override;
  void DoInsertObject(int AIndex, TFmxObject* AObject) override;
  void DoRemoveObject(TFmxObject* AObject) override;
  void DoRealign() override;
  void Resize() override;
  void Paint(TCanvas& Canvas) override;
  void DetachBeforeDestruction() override;
  void UpdateEnded() override;

public:
  // Installed as OnResized of each managed child at run time.
  void ChildResized(TObject* Sender);
  // A child that keeps its natural height (the family edit) and strays from it by more than 1
  // gets it back; true when its height was set.
  bool CorrectEditHeight(TControl* Control);
  // Notices children that were hidden or shown since the last look and refreshes.
  void CheckChildVisibility();

  // ---- The layout timer (LayoutTimer.cpp) ----
  void LayoutTimerTick(TObject* Sender);
  void MouseInteractionEnded(TObject* Sender);
  void RecentInteractionEnded(TObject* Sender);
  void IndicesSettled(TObject* Sender);

private:
  // Helpers of the sections above, in their files.
  // Every pass the container starts itself goes through here: the realigns that the
  // children's resizes ask for while the pass runs are owed and run once at its end, and a
  // refresh they ask for runs once, still seeing the pass as running.
  void RunGridPass();                                   // FrameworkEvents.cpp
  void RunGridPassQuietly();                            // FrameworkEvents.cpp, failures swallowed
  void ForgetChildViewportMemory();                     // FrameworkEvents.cpp
  [[nodiscard]] bool KeepsChildHeight(const TControl& Child); // FrameworkEvents.cpp
  void KeepChildHeight(TControl* Child);                // FrameworkEvents.cpp
  void RunOwedChildRefresh();                           // FrameworkEvents.cpp
  // Loading: the pass of Loaded waits for the AutoHeight containers inside that are still
  // loading; the last of them to be laid out runs it.                     FrameworkEvents.cpp
  [[nodiscard]] bool HasAutoHeightChildStillLoading() const;
  void TellOuterLoadPassRan();
  void RunOwedLoadPass();
  // Inside a BeginUpdate/EndUpdate bracket that is not one of the container's own passes.
  [[nodiscard]] bool IsInBulkChange() const;            // FrameworkEvents.cpp
  // The end of Resize: the one pass of a size change, then the realign of the update cycle
  // when it is due.                                                       FrameworkEvents.cpp
  void FinishResize();
  [[nodiscard]] bool IsResizeCycleDue() const;          // FrameworkEvents.cpp
  void PassThenRealign(bool Repaint);                   // LayoutModel.cpp
  void HandleAddition(TFmxObject* AObject, int AIndex); // FrameworkEvents.cpp, AIndex -1: append
  void ForgetChild(TControl* Child);                    // FrameworkEvents.cpp
  void StartChildSetUp(TControl* Child);                // FrameworkEvents.cpp
  void AfterChildAdded(TControl* Child);                // FrameworkEvents.cpp
  void AfterChildRemoved(TControl* Child);              // FrameworkEvents.cpp
  void TakeOverButtonHeight(TControl* Button, bool OnlyWhenDiffering); // FrameworkEvents.cpp
  void ApplyClassesOfChildren();                        // FrameworkEvents.cpp
  // Applies the classes of each child of the list; a child freed or gone meanwhile is
  // skipped, and the walk stops when the container itself is freed.  FrameworkEvents.cpp
  void ApplyClassesOf(std::vector<TControl*> Children);
  void FreeIndicatorBadgesOfChildren();                 // FrameworkEvents.cpp
  [[nodiscard]] bool ImposesDefaultHeight() const {
    return FForceDefaultHeight || FDefaultControlHeight != 32.0F;
  }
  [[nodiscard]] bool HasRefreshingAncestor() const;     // LayoutModel.cpp
  void InvalidateSelfAndParent();                       // LayoutModel.cpp
  void DetachChildHandlers();                           // LayoutModel.cpp
  void ArmTimer(TNotifyEvent Handler, int Interval);    // LayoutTimer.cpp
  [[nodiscard]] float ContentBottom(bool FromValidControls); // AutoHeight.cpp
  // The auto-height step of every pass, after the last row: size to the content,
  // tell the enclosing container or the parent's height setter.         AutoHeight.cpp
  void PerformAutoHeightStep();
  void CheckCompatibility(TControl* Control) const;     // Admission.cpp
  [[nodiscard]] bool IsCompatibleControl(const TControl* Control) const; // Admission.cpp
  [[nodiscard]] static bool HasCorvaneCSS(const TControl* Control);      // Admission.cpp
  // The name tests of IsLayoutChild: a designer's own object, never managed. Admission.cpp
  [[nodiscard]] static bool HasDesignerChildName(const TControl* Control);
  [[nodiscard]] static std::uint32_t MillisecondCounter();               // Admission.cpp
  void SubscribeToVirtualKeyboard();                    // VirtualKeyboard.cpp
  void UnsubscribeFromVirtualKeyboard();                // VirtualKeyboard.cpp
  void ForgetKeyboardHost();                            // VirtualKeyboard.cpp
  [[nodiscard]] bool HasAdjustingAncestorAround(const TControl* Focused) const; // VirtualKeyboard.cpp
  TControl* KeyboardHost();                             // VirtualKeyboard.cpp
  void MakeRoomForKeyboard(const TControl& Focused, const TRectF& Keyboard); // VirtualKeyboard.cpp
  void PaintBreakpointIndicator(TCanvas& Canvas);       // BreakpointIndicator.cpp
  void CreateDesignContextMenu();                       // DesignContextMenu.cpp
  void PopupContextMenu(float X, float Y);              // DesignContextMenu.cpp

  // State, in the order of the container's description. All flags start False.
  bool FUpdating = false;
  bool FResizing = false;
  bool FMouseInteracting = false;
  bool FRecentMouseInteraction = false;
  bool FCheckingVisibility = false;
  std::unordered_map<TControl*, bool> FControlVisibility;
  std::unordered_map<TControl*, float> FControlHeightRequests;
  std::vector<TControl*> FLayoutControlledButtons;
  std::unique_ptr<TTimer> FLayoutTimer;
  bool FPendingLayoutUpdate = false;
  bool FLayoutIndicesCorrupted = false;
  bool FIsRemovingControl = false;
  bool FPerformingGridLayout = false;
  bool FRefreshingLayout = false;
  std::vector<TControl*> FValidControlsCache;
  bool FValidControlsCacheValid = false;
  std::uint32_t FDesignerActiveTime = 0;
  bool FInitialLoadComplete = false;
  bool FInAfterConstruction = false;
  bool FHitTestsSaved = false;
  TControl* FHighlightedControl = nullptr;
  TRectangle* FHighlightOverlay = nullptr; // a child of the container while it exists
  bool FHighlightingSuspended = false;
  int FNextGridColumn = 0;
  int FNextGridRow = 0;
  TPopupMenu* FContextMenu = nullptr; // owned as a component; design mode only
  float FOriginalFormWidth = 0;
  int FVKMessageID = 0;
  float FOriginalParentBottomMargin = 0;
  TControl* FVKParentControl = nullptr;
  TAlphaColor FStandardColor = 0;
  std::vector<TRectF> FRowRects;
  std::unique_ptr<THitTestManager> HTManager;
  float FLastFormWidth = 0;
  std::uint64_t FGridLayoutCount = 0;
  bool FChildRefreshOwed = false; // a child resized during a pass asked for a refresh
  bool FRunningOwedRefresh = false; // the owed refresh runs: not owed again to the pass it follows
  // Some child may remember a viewport-height class (TCorvaneControlData::LastVHPercentage):
  // a resize forgets it. Without one, a resize need not visit every child to forget nothing.
  bool FChildViewportMemoryHeld = false;
  [[nodiscard]] bool IsPassOwedTheWork() const;
  // The lists of children walked right now (TWalkedChildren): a child that leaves is blanked
  // in each.
  std::vector<std::vector<TControl*>*> FWalkedChildLists;
  // Children came or went inside BeginUpdate/EndUpdate: a pass, and a renumbering after
  // removals, are owed to the end of the bracket.
  bool FBulkPassOwed = false;
  bool FIndicesRebuildOwed = false;
  // Loaded skipped its pass for an AutoHeight container inside that was still loading.
  bool FLoadPassOwed = false;

  // Published properties.
  int FGridColumns = 12;
  float FGutterWidth = 30;
  float FSpacingUnit = 4;
  float FRowSpacing = 8;
  bool FEqualRowHeights = true;
  bool FAutoHeight = false;
  bool FShowBreakpointIndicator = true;
  bool FShowLayoutIndicators = false;
  bool FAllowDesignerResize = true;
  float FMaxWidth = 0;
  bool FRestrictToCorvane = true;
  bool FAutoSnapToGrid = true;
  int FDefaultColumnsXS = 12;
  int FDefaultColumnsSM = 12;
  int FDefaultColumnsMD = 6;
  int FDefaultColumnsLG = 4;
  int FDefaultColumnsXL = 3;
  std::unique_ptr<TCorvaneCSS> FCorvaneCSS;
  bool FAdjustForVirtualKeyboard = false;
  TAlphaColor FHoverColor = 0;
  TAlphaColor FClickedColor = 0;
  TAlphaColor FEvenRowColour = 0;
  TAlphaColor FOddRowColour = 0;
  TBehaviour FBehaviour = TBehaviour::bhLayout;
  int FMinimumControlWidth = 30;
  float FDefaultControlHeight = 32;
  bool FForceDefaultHeight = false;
  bool FSetParentHeight = false;
  float FOffsetTop = 0;
  float FOffsetBottom = 0;
  TCorvaneStyleController* FStyleController = nullptr;
  TAutoHeightEvent FOnAutoHeight;
  TNotifyEvent FOnStyleChanged;
};

} // namespace corvane
