# The layout container, one concern per file. The grid pass's files (GridPass*.cpp,
# ClassApplication*.cpp, ChildHeights.cpp, HeightClasses.cpp, RowFinishing.cpp and their
# helpers) are listed by their author below the model's, one per line.
list(APPEND area_sources
  Admission.cpp
  AutoHeight.cpp
  BreakpointIndicator.cpp
  Breakpoints.cpp
  ButtonHooks.cpp
  ChildKinds.cpp
  ControlData.cpp
  DeferredGridPasses.cpp
  DesignContextMenu.cpp
  FrameworkEvents.cpp
  HitTestManager.cpp
  Interaction.cpp
  LayoutIndices.cpp
  LayoutModel.cpp
  LayoutTimer.cpp
  RegisterLayoutClasses.cpp
  VirtualKeyboard.cpp
  ChildHeights.cpp
  ClassApplication.cpp
  ClassApplicationSpacing.cpp
  SpacingOps.cpp
  ClassTokens.cpp
  ParsedClasses.cpp
  FamilyHooks.cpp
  GridEngine.cpp
  GridPass.cpp
  GridPassRows.cpp
  GridRows.cpp
  HeightClasses.cpp
  RowFinishing.cpp
)
