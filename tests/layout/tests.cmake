# One suite for the layout container. Both layout engineers list their test files here, one
# per line (the grid pass's tests go below the model's).
corvane_add_test_suite(layout
  layout/ModelTestSupport.cpp
  layout/ModelTest.cpp
  layout/BreakpointTest.cpp
  layout/IndicesTest.cpp
  layout/EventsTest.cpp
  layout/AutoHeightTest.cpp
  layout/AdmissionTest.cpp
  layout/KeyboardTest.cpp
  layout/PaintingTest.cpp
  layout/ClassesSpacingTest.cpp
  layout/GridPassTest.cpp
  layout/HeightsTest.cpp
  layout/LayoutFixturesTest.cpp
  layout/RowsTest.cpp
  layout/LifetimeTest.cpp
  layout/PassCountTest.cpp
  layout/PublicHeaderTest.cpp
  layout/GridRowsTest.cpp
  layout/GridEngineTest.cpp
  layout/StoredHeightTest.cpp
  layout/ResizeDuringPassTest.cpp
  layout/ChildKindsTest.cpp
  layout/SameGeometryTest.cpp
)
